#pragma once
// The program's start: the main routine and the start-up routine it hands to
// the framework, with its four steps.

void _Main();
void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();
// The end of the run: the module-level objects, in the order they were made.
void _ReleaseModuleObjects();
