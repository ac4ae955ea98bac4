#pragma once
// "Precificação Livro" (menu key formprecificacaolivro): the retail book pricing. The filters
// (one book) select one row per product and book with the last purchase costs, the taxes from
// the company's state to the book's and the product's prices in the book; each row is priced
// by the retail model from its wanted markup. "&Alterar" lets commission, markup, prices and
// discount be typed, changed in bulk (F3/F4 marks, F7 ideal to future, F8 future to current,
// F9 one value, F11 percentage; the read-only cells of derived books and of products without
// tax group are left alone and counted) or priced in the retail item dialog (F2, Ctrl+P);
// "&Gravar" writes the pending rows (prices, stock costs, supplier rules) in one transaction.
// "&Impr.Alteração" and "&Impr.Lista" ask the report viewer for the price-change report.
#include "pricing/formation/FormPrecificacao.h"
#include "pricing/formation/PrecificacaoLivro.h"

#include <optional>
#include <vector>

class QGroupBox;
class QRadioButton;
class TRelatorioJasper;

class TFormPrecificacaoLivro : public TFormPrecificacao {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaPrecificacaoLivro = 120;

    // pricing grid columns
    enum Coluna {
        cLivro, cLivroDes, cUF, cDtUltEntrada, cValorNF, cFrete, cIPI, cST, cVlOutros, cOutrasDespCompra, cDescEntrada, cCustoCompra,
        cCredICMS, cCredPisCofins, cCustoContabil, cComissao, cPercFrete, cOutrasDespVen, cICMS, cPIS, cCOFINS, cOutrosImpostos, cIRPJ,
        cCSLL, cDespFixa, cPMZ, cMargIdeal, cMarkupIdeal, cPrecoIdeal, cPrecoFuturo, cMargFuturo, cPrecoAtual, cMargAtual, cMarkupAtual,
        cDesc, cAum, cNaoContr, cPrecoFinal, QuantidadeColunas
    };
    // product grid columns
    enum ColunaProduto { pMarca, pReferencia, pCodBarras, pCodigo, pDescricao, pFamilia, pEstoque, QuantidadeColunasProduto };

    explicit TFormPrecificacaoLivro(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaPrecificacaoLivro; }

    QLabel *lbAjuda = nullptr;
    QTableWidget *DBGridSim = nullptr;
    QPushButton *bbImprimirAlteracaoPreco = nullptr, *bbImprLista = nullptr;
    QList<QRadioButton *> rgFormato;

    TPrecificacaoLivro Livro;

    void bbSelClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void bbImprimirAlteracaoPrecoClick();
    void bbImprListaClick();

    bool editando() const override { return Livro.Editando; }
    int linhaAtual() const;
    void posicionar(int linha, int coluna = -1);
    // a typed cell of the pricing grid, as the grid's editor hands it over
    void digitarCelula(int linha, int coluna, const QString &texto);
    void mostrarLinha(int i);
    // how a cell of the pricing grid and of the product grid is painted
    TAparenciaCelula aparenciaPreco(int linha, int coluna) const;
    TAparenciaCelula aparenciaProduto(int linha) const;

    // the keys (also reached by the keyboard); the retail book has no Ctrl variants
    void marcar(bool marcar, bool todos = false) override;
    void idealParaFuturo(bool todos = false) override;
    void futuroParaAtual(bool todos = false) override;
    void mesmoValor(bool todos = false) override;
    void ajustePercentual(bool todos = false) override;
    void alternarMarcaLinha() override;
    void abrirDialogoItem();

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    const TLinhaPrecificacao *linhaSimulacao() const override;
    Decimal precoIdealSimulacao(const TLinhaPrecificacao &l) const override;
    // releasing Ctrl clears the program-wide Ctrl flag
    void keyReleaseEvent(QKeyEvent *evento) override;
    void definirEdicao(bool editando) override;

private:
    void mostrarLinhas();
    void aplicarEditabilidade();
    void aoMudarLinha();
    void emLote(const std::function<int()> &acao);
    void imprimir(bool alteracao);
    void cliqueTituloProduto(int coluna);
    std::optional<TColunaVarejo> colunaEditavel(int coluna) const;
    QWidget *criarLegenda(QWidget *pai);

    std::vector<TCalculoLinhaVarejo> m_calculos;   // the figures of each row as shown
    bool m_mostrando = false;
};

// The report request of the price-change report from the filter frame, in the order the report
// takes its parameters (empty ones sent as "0"); P_ALT "S" for the changes, "N" for the list.
TRelatorioJasper RelatorioAlteracaoPreco(const TFrameFormPrecoFiltros &filtros, bool alteracao);
