#include "platform/kit/ModuleWndPicture.h"

#include "platform/kit/ImageManager.h"

const Image* ModuleWndPicture::Get() const
{
    if (!m_image)
        m_image = ImageManager::LoadPng(m_pngId);
    return m_image->IsNull() ? nullptr : &*m_image;
}
