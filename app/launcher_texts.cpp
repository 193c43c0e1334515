// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_texts.h"

#include "ground/config.h"

namespace tarvek::launcher_texts {

std::string AboutNotice() {
    return std::string(" Program öğrencilere matematik alıştırması \n") +
           "hazırlamak için yapılmıştır. \n" + std::string(38, ' ') + config::kAuthorName + " \n" +
           std::string(32, ' ') + config::kAuthorAddress + " ";
}

std::string PromotionNotice() {
    return std::string("Bu programın 100.000 küsur defa indirildiğini, \n") + config::kMagazineLine + "\n" +
           "Download sitelerinde günlerce editörün seçimi \n" +
           "olarak gösterildiğini biliyor musunuz?\n" + " " + config::kAuthorAddress;
}

std::string UpdateReminder() {
    return std::string("Bu programı uzun zaman önce indirmişsiniz. \n") +
           "Daha gelişmiş sürümünü edinmek için\n" + config::kPublisherCaption +
           " sitesini ziyaret ederek\n" + "yeni sürümü indirebilirsiniz.";
}

}  // namespace tarvek::launcher_texts
