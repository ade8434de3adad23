#pragma once
// Masked and opaque drawing of sprites on the stage, the clean background, and slots.

#include <cstdint>
#include <string>

#include "runtime/context.h"
#include "sprites/sprite.h"

namespace pv {

void DrawSpriteAt(Context& cx, Sprite& s, int left, int top);
void DrawSpriteOpaqueAt(Context& cx, Sprite& s, int left, int top);
void DrawSpriteAtSlot(Context& cx, Sprite& s, int left, int top, int slot);
void PlaceSpriteAtSlot(Context& cx, Sprite& s, int left, int top, int slot);
void DrawSpriteOpaqueAtSlot(Context& cx, Sprite& s, int left, int top, int slot);
void FillSpriteRect(Context& cx, Sprite& s, Pixel colour);
void SaveBackground(Context& cx);
void StampSprite(Context& cx, Sprite& s);
void StampSpriteAndRelease(Context& cx, Sprite& s);
void FillHalves(Context& cx, Pixel leftColour, Pixel rightColour);
void DrawCentreDivider(Context& cx, int band, Pixel colour);
void SetSlotLayout(Context& cx, const std::string& layoutWord, int count);
std::int16_t SlotCentre(Context& cx, int k, int n, const std::string& layoutWord);
void DrawSpritePair(Context& cx, Sprite& lower, Sprite& upper);
void DrawSpriteTrio(Context& cx, Sprite& back, Sprite& middle, Sprite& front);
void CaptureSpritePair(Context& cx, Sprite& newSprite, Sprite& a, Sprite& b);

}  // namespace pv
