#pragma once
// The project pictures, each loaded from the Resources folder on first use and
// kept for the run; a picture that could not be loaded is tried again.
#include "framework/Picture.h"

fw::PicturePtr picMov();
fw::PicturePtr picMp4();
fw::PicturePtr pic3gp();
fw::PicturePtr picFlv();
fw::PicturePtr picMpeg();
fw::PicturePtr picWav();
fw::PicturePtr picAvi();
fw::PicturePtr picWmv();
fw::PicturePtr picMp3();
fw::PicturePtr picOgg();
fw::PicturePtr picWma();
fw::PicturePtr picAmr();
fw::PicturePtr picAuto();
fw::PicturePtr vxrsmall();
fw::PicturePtr VXRabout();

// Forgets the loaded pictures: the next use loads each again.
void ReleaseProjectPictures();
