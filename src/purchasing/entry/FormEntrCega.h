#pragma once
// "Entrada Cega" (formentrcega): the receiving clerk finds a pending blind receiving by its
// invoice, reads each product's barcode, types the returned and counted quantities, saves and
// approves. The grid shows only what was counted. The rules are TConferenciaCega's.
#include "framework/forms/FormBase.h"
#include "purchasing/entry/ConferenciaCega.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormEntrCega;
inline TFormEntrCega *FormEntrCega = nullptr;

class TFormEntrCega : public TFormBase {
    Q_OBJECT
public:
    static constexpr const char *TituloPainel = "ENTRADA CEGA [v18.11.06.01]";
    explicit TFormEntrCega(QWidget *pai = nullptr);
    ~TFormEntrCega() override;

    QToolButton *tbBuscar, *tbAlterar, *tbGravar, *tbAprovar, *tbImprimir, *tbSair;
    QLineEdit *EditNF, *EditSerie, *EditForn, *EditFornDes, *EditData, *EditValor;
    QLineEdit *Editcodpro, *EditProDes, *EditEmbDes, *EditQtdeDevol, *EditQtdeConfer;
    QTableWidget *GridItens;
    QWidget *PainelItem;   // leaving it clears it

    void Abrir(int codigo);
    void Alterar();
    void LerProduto();
    bool Conferir();
    bool Gravar();
    bool Aprovar();
    void LimparConferenciaItem(int produto);   // the product's count emptied: it leaves the grid
    void ImprimirEspelho();                     // the report "zb_ficha_entrada_cega" of the invoice

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Esc while altering asks to give up; closing while altering asks to save
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    QMetaObject::Connection m_focoSaindo;
    void mostrar();
    void limparItem();
    TDMEntrCega DM;
    TConferenciaCega m_conf{DM};
    TProdutoCega m_produto;
    bool m_editando = false;
    bool m_lendoProduto = false;
    QList<QLabel *> m_rotulosItem;
};
