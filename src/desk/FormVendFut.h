#pragma once
// "Venda Futura": the user picks a future-sale invoice ("&Novo", the list in sale mode, "Total"
// or "Parcial"), chooses the delivery operation, types the quantities of its items and lots to
// deliver now and saves a numbered delivery invoice; a delivery is found ("&Buscar"), its
// separation map printed and it is sent to cancellation. Saving is the delivery service's
// (EntregaVendaFutura.h); the window only shows and collects.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "desk/EntregaVendaFutura.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFormVendFut;
inline TFormVendFut *FormVendFut = nullptr;

class TFormVendFut : public TFormBase {
    Q_OBJECT
public:
    explicit TFormVendFut(QWidget *pai = nullptr);

    QPushButton *tbNovo, *tbGravar, *tbExcluir, *tbImprimir, *tbBuscar, *tbSair;
    QTabWidget *PageControl1 = nullptr;   // "Nota Fiscal", "Itens da Nota" (this one needs the operation)
    QLineEdit *EditVendaNum, *EditVendaSerie, *EditVendaCli, *EditVendaCliDes, *EditVendaVl, *EditVendaTipo, *EditVendaSta;
    QLineEdit *EditDevCli, *EditDevNum, *EditDevSerie, *EditDevSta, *EditDevData;
    QLineEdit *DBEditOPNFCod = nullptr;
    QLabel *EditOPNFDes = nullptr;
    QToolButton *bbOpnf = nullptr;
    QPlainTextEdit *Mobs = nullptr;
    QTableWidget *DBGridNFIDev = nullptr, *DBGridLotes = nullptr;
    QGroupBox *GroupLotes = nullptr;      // "Lotes usados": shown when the item has lots
    QLabel *PainelTotal = nullptr;        // "Total: "

    // A new delivery of the sale; with total, every remaining quantity typed in.
    void CarregarVenda(int notaVenda, bool total);
    // An existing delivery shown read only.
    void CarregarEntrega(int nfcod);
    void Novo();
    void Buscar();
    // The save; false (with the message shown) when refused.
    bool Gravar();
    void Excluir();
    void Imprimir();
    void ListarOperacoes();
    void MostrarLotesDoItem(int linha);
    int NotaVenda() const { return m_venda; }
    int Entrega() const { return m_entrega; }
    bool Inserindo() const { return m_venda > 0 && m_entrega == 0; }
    // Esc while inserting: "Deseja realmente desistir da operação?"; yes drops the delivery.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    // closing while inserting asks first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void celulaItemAlterada(int linha, int coluna);
    void celulaLoteAlterada(int linha, int coluna);
    void atualizarTotal();
    void atualizarEstado();
    void sairOperacao();
    void limpar();
    int m_venda = 0;
    int m_entrega = 0;
    bool m_carregando = false;
    TCargaEntregaVendaFutura m_carga;
    TInstanciaJanela<TFormVendFut> m_instancia{FormVendFut, this};
};
