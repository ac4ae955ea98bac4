#pragma once
// The windows of the fiscal books served by the report server, one class over a table
// (DefinicoesLivrosServidor): the period ("Início", "Fim"; one stock date in the inventory
// register), the date kind "Período" of the ICMS apuração book, the species and first page
// the entries register keeps in the company's settings, and for the output register the
// date kind, "De", "Até", the company lookup, "Origem", "Ordenar por" and "Formato".
// The generate button sends the request; "&Sair", Esc and the close box close the window.
#include "books/listings/RequisicoesLivrosServidor.h"
#include "framework/forms/FormBase.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QToolButton;

class TFormLivroFiscalServidor : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLivroFiscalServidor(const TDefinicaoLivroServidor &livro, QWidget *pai = nullptr);

    void BtnGerarClick();
    void FormShow(QObject *sender) override;

    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QComboBox *ComboPeriodo = nullptr;        // ICMS apuração: date kind
    QLineEdit *EditEspecie = nullptr, *EditPagina = nullptr;
    // output register
    QComboBox *ComboTipoData = nullptr, *ComboOrigem = nullptr, *ComboOrdem = nullptr, *ComboFormato = nullptr;
    QLineEdit *EditEmpresa = nullptr, *EditEmpresaDes = nullptr;
    QToolButton *BtnEmpresa = nullptr;
    QToolButton *BtnGerar = nullptr, *BtnSair = nullptr;

private:
    TDefinicaoLivroServidor m_livro;
};
