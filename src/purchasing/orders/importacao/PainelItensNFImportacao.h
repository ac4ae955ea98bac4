#pragma once
// The "Itens" page of the import entry: the item panel (product by code, reference or
// barcode, packaging, quantities, values, taxes and the import declaration) and the item grid.
// A product typed or listed loads its packaging and data, an item already there is offered to
// alter or exclude; leaving "Vl. Total" suggests the taxes; Enter in "Valor SISCOMEX" checks
// and writes the item; a grid line of the imported file is mapped to a product through the
// imported item dialog. The tax rules live in TributacaoItemImportacao.h.
#include "purchasing/orders/importacao/DMImportacao.h"
#include "purchasing/orders/importacao/FormPropImportacaoIncluiItem.h"
#include "purchasing/orders/importacao/ItensPropostaImportacao.h"
#include "purchasing/orders/importacao/TributacaoItemImportacao.h"

#include <QMap>
#include <QWidget>
#include <functional>

class QComboBox;
class QEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCriadorLookup;

class TPainelItensNFImp : public QWidget {
    Q_OBJECT
public:
    // declaracao is the last typed item's import declaration; importado tells an invoice built
    // from the declaration file; lerCabecalho brings the window's header into dm before the
    // checks; aoMudarItens redraws the items after a change; janela parents the dialogs.
    TPainelItensNFImp(TDMImportacao &dm, TDeclaracao &declaracao, const bool &importado, std::function<void()> lerCabecalho,
                      std::function<void()> aoMudarItens, QWidget *janela);
    // Builds the page (once it is in its tab).
    void Montar();
    // The product search kind ("Pro.", "Ref.", "C.B.").
    ModoBuscaProduto Modo() const { return m_modo; }
    void DefinirModo(ModoBuscaProduto modo);
    void MostrarGrade();
    void Limpar();
    // the grid's double click (F2): map an imported item, or bring a typed one to the panel
    void AssociarProdutoItem(int linha);
    void IncluirItem();
    // leaving "Vl. Total" of a typed item: taxes from the last entry and the product's PIS/COFINS rule
    void SugerirTributacaoItem();
    // CFOP origin letter: "E" same state, "F" abroad or no state, "I" another state
    QString OrigemCFOP() const;
    // The panel's part of the window's key and focus events; true when the event was used.
    bool TratarEvento(QObject *objeto, QEvent *evento);

    QMap<QString, QLineEdit *> Item;   // item panel edits by column
    QLineEdit *EditProDes = nullptr, *EditUveCod = nullptr, *EditProRef = nullptr;
    QPushButton *bbPro = nullptr, *bbseta = nullptr, *sbaddpro = nullptr;
    QComboBox *cbDIUF = nullptr;
    QTableWidget *GridItens = nullptr;

private:
    void sairProduto();
    // the declaration group of the item panel from the last typed item
    void mostrarUltimaDeclaracao();
    void recalcularImposto(QLineEdit *e);
    TPainelItemImp painelItem() const;
    void mostrarPainelItem(const TPainelItemImp &painel);
    // the lookups of the item's CFOP, CSTs and CSOSN, each with its list button and description
    void vincularLookupsFiscaisItem(QWidget *painel);

    TDMImportacao &DM;
    TDeclaracao &UltimaDeclaracao;
    const bool &Importado;
    std::function<void()> m_lerCabecalho, m_aoMudarItens;
    QWidget *m_janela;
    ModoBuscaProduto m_modo = ModoBuscaProduto::Produto;
    QString m_produtoAoEntrar;
    TCriadorLookup *m_lookupCFOP = nullptr;
    QList<QLineEdit *> m_descricoesFiscaisItem;   // CFOP, CST, CST IPI, CST PIS/COFINS, CSOSN
};
