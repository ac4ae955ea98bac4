#pragma once
// "Entrada de Nota Fiscal de Produtor" (formnfprod): a purchase-type entry operation, the
// supplier, the items with their tax values and the instalments typed; saving numbers and
// posts the invoice. A saved invoice is found, printed and cancelled, never edited. The rules
// are TServicoNotaProdutor's.
#include "framework/forms/FormBase.h"
#include "purchasing/orders/produtor/NotaProdutor.h"

#include <QMap>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormNFProd;
inline TFormNFProd *FormNFProd = nullptr;

class TFormNFProd : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFProd(QWidget *pai = nullptr);
    ~TFormNFProd() override;

    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbImprimir, *tbBuscar, *tbSair;
    QTabWidget *PageControl;
    QLineEdit *EditOperacao, *EditOperacaoDes, *EditFornecedor, *EditFornecedorDes, *EditNumero, *EditSerie, *EditStatus, *EditEmissao,
        *EditSaida, *EditLancamento, *EditFrete, *EditSeguro, *EditDesconto, *EditIsento, *EditOutros, *EditTotal,
        *EditProdutos;   // the products value typed from the paper invoice (its discount shared among the items)
    QComboBox *ComboFrete;          // "C" CIF, "F" FOB
    QPlainTextEdit *MemoObs;
    QPushButton *bbPro, *bbseta;     // the product list; the search mode "Pro.", "Ref.", "C.B."
    // item inputs: "produto", "embalagem", "descricao", "unidade", "mult", "qtde", "total", "desconto", "aliqicms",
    // "bcicms", "isento", "outros", "bcst", "vlst", "outrasdesp", "ipi", "cfop", "cst"
    QMap<QString, QLineEdit *> Item;
    QTableWidget *GridItens;
    QLineEdit *EditParcela, *EditCobranca, *EditCobrancaDes, *EditValorParcela, *EditVencimento;
    QTableWidget *GridParcelas;
    QWidget *PainelItem, *TabParcelas;   // leaving either clears its inputs
    static constexpr int TopicoAjudaNFProd = 53;
    int topicoAjudaJanela() const override { return TopicoAjudaNFProd; }

    const TNotaProdutor &nota() const { return m_nota; }
    bool inserindo() const { return m_inserindo; }

    void Novo();
    bool AplicarOperacao();
    void CarregarProduto();          // the product code left: LocalizarProduto when it changed
    void LocalizarProduto();
    void ListarProdutos();
    void PerguntarItemExistente();
    void CarregarEmbalagem();
    void SairTotalItem();            // the discount proposed from the invoice's discount
    void SairAliquotaItem();         // the ICMS base: total less discount
    void SairSaida();                // the exit-date warnings
    void SairParcela();              // a typed instalment number that exists
    void EditarItemDaLinha(int linha);
    bool GravarItem();
    bool IncluirParcela();
    bool Gravar();
    bool Excluir();
    bool Imprimir();
    void Buscar();
    void Carregar(int fornecedor, int numero, const QString &serie);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // Esc gives up a new invoice (asked) or closes; Ctrl with the arrows changes page; F1 help
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    QMetaObject::Connection m_focoSaindo;
    void mostrar();
    void mostrarItens();
    void definirEstado(bool inserindo);
    void lerCabecalho();
    void limparItem();
    void limparParcela();
    void mostrarErro(const ErroNotaProdutor &e);
    TNotaProdutor m_nota;
    TServicoNotaProdutor m_servico;
    bool m_inserindo = false;
    int m_operacaoAplicada = 0, m_fornecedorAplicado = 0;
    TCriadorLookup *m_lookupOperacao = nullptr, *m_lookupFornecedor = nullptr, *m_lookupCobranca = nullptr, *m_lookupCFOP = nullptr,
                   *m_lookupCST = nullptr;
    QString m_produtoAoEntrar, m_parcelaAoEntrar;
    bool m_consisteComPedido = false;
    struct ChaveNota {
        int fornecedor = 0, numero = 0;
        QString serie;
    } m_mostradaAntes;
};
