#pragma once
// Process-wide values the screens hand to one another. Plain globals, never
// persisted; every launch starts from these initial values.
#include <cstdint>

extern uint8_t isIphone5;     // 1 when the screen is wide
extern int isphonePos;        // corner-button offset on wide screens (167)
extern int iphonePos;         // never assigned: stays 0
extern uint8_t isSoundOnOff;  // 1 = muted, 0 = sound on
extern int Currnat_Level;     // activity chosen in the hub, 1..20
extern int LevelNo;           // variant inside an activity
extern int PageNo;            // colouring page last chosen, 1..22
extern int Jig_No;            // jigsaw picture, 1..10
extern int Memory_Count;      // cards in the memory game
extern uint8_t IsbgChange;    // the piano replaced the background music

// Back to the initial values above, as at a fresh launch (the host runs
// several sessions in one process when tested).
void resetGlobals();
