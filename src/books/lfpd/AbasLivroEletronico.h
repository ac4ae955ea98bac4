#pragma once
// The two tabs the electronic fiscal book window and the Dravel export window share: "Livro
// Eletrônico" (period, nature, species, purpose, models, folder and the progress memo) and
// "REGISTRO E360: APURAÇÃO DO ICMS" (the two typed amounts), with the seven shared settings
// read into them and written from them. Each window adds its own rows to the form.
#include "books/lfpd/ConfiguracaoLivroEletronico.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

struct TAbasLivroEletronico {
    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr;
    QComboBox *cbOpnfNat = nullptr, *ComboFinalidade = nullptr;
    QLineEdit *EditEspecie = nullptr, *EditCodModeloNF = nullptr, *EditCodModeloNFDev = nullptr, *EditLocal = nullptr;
    QToolButton *bbLocal = nullptr;
    QGroupBox *GroupProcessamento = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLineEdit *Edit06 = nullptr, *Edit09 = nullptr;
    // the first tab's form: rows 0 dates, 1 nature, 2 species, 3 purpose, 4 and 5 the models,
    // 6 the folder
    QFormLayout *formulario = nullptr;

    // Puts the settings into the controls.
    void carregar(const TConfiguracaoLivroEletronico &c) const;
    // The settings as the controls hold them.
    TConfiguracaoLivroEletronico configuracao() const;
};

// Adds both tabs to the tab widget; the models' captions are each window's own.
TAbasLivroEletronico CriarAbasLivroEletronico(QTabWidget *abas, const QString &rotuloModelo, const QString &rotuloModeloDevolucao);
