#pragma once
// "Devolução sem documento do Cliente": the user picks a sale invoice ("&Novo", the list in
// mode "N"), chooses the return operation and reason, types the returned, damaged and
// reprocessing quantities of its items and batches and saves; an existing return is opened
// ("&Buscar", mode "L"), printed and cancelled. Saving and cancelling are the customer-return
// service's (DevolucaoCliente.h); the window only shows and collects.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "sales/invoicing/DevolucaoCliente.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFormDevNF;
inline TFormDevNF *FormDevNF = nullptr;

class TFormDevNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDevNF(QWidget *pai = nullptr);

    QPushButton *tbNovo, *tbGravar, *tbExcluir, *tbImprimir, *tbBuscar, *tbSair;
    QTabWidget *PageControl1 = nullptr;   // "Nota Fiscal", "Itens da Nota" (this one needs the operation)
    QLineEdit *EditVendaNum, *EditVendaSerie, *EditVendaCli, *EditVendaVl;
    QLineEdit *DBEditOPNFCod, *DBEditTDVNFCod, *EditChave, *EditNum, *EditSerie, *EditStatus;
    QLabel *LabelOpDes, *LabelTDVNFDes, *LabelTotal;
    QLabel *LabelPenalidade = nullptr;   // the reason's penalty
    QToolButton *bbOpnf = nullptr, *bbTDVNF = nullptr;   // lists of the operations and reasons
    QPlainTextEdit *Mobs = nullptr;    // the stored observation, or the reference to the sale
    QPlainTextEdit *Mobs2 = nullptr;   // the additional observation typed
    QTableWidget *GridItens = nullptr, *GridLotes = nullptr;
    QGroupBox *GroupLotes = nullptr;   // "Lotes usados": shown when the item has batches

    // The new return of a sale invoice: its items and batches with what is still returnable;
    // with total, every returnable quantity typed in.
    void CarregarVenda(int notaVenda, bool total);
    // An existing return shown read only.
    void CarregarDevolucao(int nfcod);
    void Novo();
    void Buscar();
    // The save; false (with the message shown) when refused.
    bool Gravar();
    void Excluir();
    void Imprimir();
    // Only the batches of the item of that row are shown; none hides the group.
    void MostrarLotesDoItem(int linha);
    // Leaving the series of the customer's own invoice: a number and series the customer
    // already has refuse with "Nota fiscal já cadastrada." (false).
    bool ValidarNF();
    // The list buttons: the operations that fit the sale, the reasons with their penalty.
    void ListarOperacoes();
    void ListarMotivos();
    int NotaVenda() const { return m_venda; }
    int Devolucao() const { return m_devolucao; }

protected:
    // closing with typing not saved asks first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void celulaItemAlterada(int linha, int coluna);
    void celulaLoteAlterada(int linha, int coluna);
    void atualizarTotal();
    void atualizarEstado();
    void sairOperacao();
    void sairMotivo();
    bool emissaoTerceiros() const;
    int m_venda = 0;
    int m_devolucao = 0;
    bool m_carregando = false;
    std::vector<TRestanteDevolucao> m_itens, m_lotes;
    std::vector<Decimal> m_precos;
    TInstanciaJanela<TFormDevNF> m_instancia{FormDevNF, this};
};
