/*
 * Defines the shared values; each initial value appears twice, so change it here and in
 * resetGlobals together.
 */
#include "shell/Globals.h"

uint8_t isIphone5 = 0;
int isphonePos = 0;
int iphonePos = 0;
uint8_t isSoundOnOff = 0;
int Currnat_Level = 1;
int LevelNo = 1;
int PageNo = 1;
int Jig_No = 1;
int Memory_Count = 4;
uint8_t IsbgChange = 0;

void resetGlobals() {
  isIphone5 = 0;
  isphonePos = 0;
  iphonePos = 0;
  isSoundOnOff = 0;
  Currnat_Level = 1;
  LevelNo = 1;
  PageNo = 1;
  Jig_No = 1;
  Memory_Count = 4;
  IsbgChange = 0;
}
