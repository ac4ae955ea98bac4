#pragma once
// "Manutenção de Vendas por RCA" (menu key frmvendasrca): the sales orders of a period with
// their invoices (one row per invoice not excluded), optionally of one representative. The
// column "RCA Venda" takes another active representative (typed, or a blank for the list);
// the order and all its invoices then take it at once (VendasRCA.h) and every row of the
// order shows it.
#include "commercial/commissions/VendasRCA.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QDateEdit;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

class TFrmVendasRCA;
inline TFrmVendasRCA *FrmVendasRCA = nullptr;

class TFrmVendasRCA : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmVendasRCA(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 38; }

    enum Coluna { cPedido, cNumPed, cDtPed, cVlPed, cCliente, cNomeCliente, cRCAVenda, cVendes, cNota, cSerie, cDtNF, cVlNF, cRCACliente, cNomeRCA };

    QLineEdit *EditRCA = nullptr, *EditRCADes = nullptr;
    QToolButton *bbRCA = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QToolButton *ToolButton1 = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTableWidget *DBGrid1 = nullptr;

    const QList<VendaRCA> &vendas() const { return m_vendas; }
    bool listagemAberta() const { return m_aberta; }

    void ToolButton1Click();   // "&Selecionar"
    void FecharListagem();
    // A new representative for the row's sale: an active one is saved at once; otherwise the
    // list of active representatives opens (cancelled: the row keeps its representative).
    bool DefinirRCAVenda(int linha, const QString &codigoDigitado);
    // The list of active representatives for the row (a blank in "RCA Venda").
    bool PesquisarRCAVenda(int linha);
    void BuscarNaColuna(int coluna);   // a click on a column title

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void MostrarVendas();
    bool Gravar(int linha, int rca, const QString &nome);
    void RestaurarLinha(int linha);
    QList<VendaRCA> m_vendas;
    bool m_aberta = false;
    bool m_preenchendo = false;
    TInstanciaJanela<TFrmVendasRCA> m_instancia{FrmVendasRCA, this};
};
