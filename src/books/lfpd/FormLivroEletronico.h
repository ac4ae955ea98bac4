#pragma once
// "Livro Eletrônico": the electronic fiscal book of the Federal District for the logged company
// and a period, normal or under the TARE benefit. "&Gerar" checks the dates and the folder and
// writes the file, showing each record in the progress memo; the seven settings are read when
// the window opens and written when it goes (shared with the Dravel export window).
#include "books/lfpd/AbasLivroEletronico.h"
#include "books/lfpd/GeracaoLFPD.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TFormLivro_Eletronico;
inline TFormLivro_Eletronico *FormLivro_Eletronico = nullptr;

class TFormLivro_Eletronico : public TFormBase, public TAbasLivroEletronico {
    Q_OBJECT
public:
    explicit TFormLivro_Eletronico(QWidget *pai = nullptr);
    ~TFormLivro_Eletronico() override;

    QToolButton *tbGerar, *tbSair, *tbAjuda;
    QTabWidget *PageControl;
    QCheckBox *CBTare;

    // "&Gerar": the checks, then the book of the chosen variant.
    void tbGerarClick();
    // The window's inputs as the generation takes them.
    TParametrosLFPD Parametros() const;

private:
    void gerar();
    TInstanciaJanela<TFormLivro_Eletronico> m_instancia{FormLivro_Eletronico, this};
};
