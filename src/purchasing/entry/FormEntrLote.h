#pragma once
// "Manutenção de Entrada de Lote": an entry invoice not yet updated is chosen ("&Nova
// Entrada"), its lot-controlled items listed, each item's lots typed (code, pending quantity
// for a customer return, quantity; Enter in the quantity adds the lot) and "&Gravar" checks
// the totals and posts the lots (TEntradaLote).
#include "framework/forms/FormBase.h"
#include "purchasing/entry/EntradaLote.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
class TCriadorLookup;

class TFormEntrLote : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEntrLote(QWidget *pai = nullptr);

    TEntradaLote &Entrada() { return m_entrada; }
    bool Editando() const { return m_editando; }

    QPushButton *tbNovo, *tbGravar, *tbSair;
    QLabel *PanelTitulo;
    QLineEdit *EditOperacao, *EditNFNum, *EditNFSerie, *EditDtEmi, *EditDtSai, *EditDtLanc, *EditCNPJ, *EditForDes;
    QTableView *DBGridItens, *DBGridLotes;
    QLineEdit *EditLoteCod, *EditLoteDes, *EditQtdePend, *EditQtde;
    QLabel *LabelQtdePend;
    QToolButton *bbLote, *sbAddLote;

    // "&Nova Entrada": the invoice search, then the invoice in edit
    void NovaEntrada();
    // the invoice chosen: loaded and put in edit (the search's last step)
    void AbrirNota(int nfcod);
    void Gravar();
    void IncluirLote();
    // the lot code left or chosen: an existing lot of the item asks Alterar/Excluir/Cancelar
    void VerificarLoteExistente();
    // the current item's row in the item grid
    void SelecionarItem(int linha);

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    int topicoAjudaJanela() const override { return 0; }

private:
    void mostrar();
    void mostrarLotes();
    void definirEdicao(bool editando);
    void limparPainel();
    const TItemLoteEntrada *itemAtual() const;

    TEntradaLote m_entrada;
    bool m_editando = false;
    QStandardItemModel *m_itens, *m_lotes;
    TCriadorLookup *m_lookupLote = nullptr;
};
