#pragma once
// What both pricing windows (the wholesale price formation and the retail book pricing) are
// made of: the title, the toolbar ("&Selecionar", "&Alterar", "&Gravar", "&Limpar Filtros",
// the window's own buttons, "&Impr.Livro", help, "&Sair"), the "Filtros" page, the simulation
// panel with its button, the progress panel and the key help; the caption with the user, the
// price-book print of the filtered books, the keys they share (Esc leaves the edit after a
// question or closes, F1 the row's price simulation, the bulk keys in edit only, Enter moves
// along the pricing grid, the space bar marks a row) and the question on closing in edit.
// Each window builds its own pricing page and grids, and gives the row, the mode and the
// actions.
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/FormBase.h"
#include "pricing/formation/GravacaoPrecificacao.h"

#include <initializer_list>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class TFrameFormPrecoFiltros;
class TPainelSimulacaoPreco;

// The places, in a pricing grid, of the columns that show a row's own values.
struct TColunasLinhaPreco {
    int livro, livroDes, uf, dtUltEntrada, valorNF, frete, ipi, st, vlOutros, outrasDespCompra, descEntrada, custoCompra, credPisCofins,
        comissao, percFrete, outrasDespVen, icms, pis, cofins, irpj, csll, precoFuturo, precoAtual, desc, aum, naoContr;
};

class TFormPrecificacao : public TFormBase {
    Q_OBJECT
public:
    QLabel *PanelTitulo = nullptr;
    QToolButton *bbSel = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *bbLimpar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TFrameFormPrecoFiltros *FrameFormPrecoFiltros1 = nullptr;
    QCheckBox *cbPrecodisp = nullptr;
    // the left grid (books or products) and the pricing grid, built by the window
    QTableWidget *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QPushButton *bbSim = nullptr;
    TPainelSimulacaoPreco *gbSimulacao = nullptr;
    QWidget *PanelProgress = nullptr;
    QLabel *lbPro = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    virtual bool editando() const = 0;
    virtual void bbSelClick() = 0;
    virtual void tbAlterarClick() = 0;
    virtual void tbGravarClick() = 0;
    void bbLimparClick();
    // the price-book print of the filter's books (the codes of a choice of several)
    void tbImprimirClick();
    // opens or closes the simulation panel ("Abrir"/"Fechar" + " Simulação (F1)")
    void bbSimClick();
    // F1: the price simulation dialog on the row's current price
    void abrirSimulacao();
    QString formatoPreco(const Decimal &v) const;

    // the bulk keys of the edit mode; todos: Ctrl held (the wholesale's whole selection)
    virtual void marcar(bool marcar, bool todos) = 0;
    virtual void idealParaFuturo(bool todos) = 0;
    virtual void futuroParaAtual(bool todos) = 0;
    virtual void mesmoValor(bool todos) = 0;
    virtual void ajustePercentual(bool todos) = 0;
    virtual void alternarMarcaLinha() = 0;

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

protected:
    // botoes: the toolbar, with the shared buttons bbSel, tbAlterar, tbGravar, bbLimpar,
    // tbImprimir, tbAjuda and tbSair among the window's own; ajudaTeclas: the key help line
    // above the status bar
    TFormPrecificacao(QWidget *pai, const QString &nome, const QString &titulo, const QString &cabecalho,
                      std::initializer_list<TBotaoBarra> botoes, const QString &ajudaTeclas);

    // the body's layout: title, toolbar, pages, progress panel, key help
    QVBoxLayout *layoutJanela() const { return m_layout; }
    QLabel *ajudaTeclas() const { return m_ajudaTeclas; }
    // the simulation button and panel, on the window's pricing page
    void criarSimulacao(QWidget *pagina);
    // the row the simulation works on (none: nullptr) and its ideal price
    virtual const TLinhaPrecificacao *linhaSimulacao() const = 0;
    virtual Decimal precoIdealSimulacao(const TLinhaPrecificacao &l) const = 0;
    void atualizarSimulacao();
    // browse (false: also after Esc answered Yes, the changes kept) or edit mode
    virtual void definirEdicao(bool editando) = 0;
    // the toolbar and the filters of the mode: in edit only "&Gravar"; in browse the rest,
    // "&Alterar" when there are rows to change
    void habilitarModo(bool editando, bool temLinhas);
    // the texts of a row's own values into their columns: the book, the last entry's amounts
    // and the purchase cost with casasEntrada places, percentages with 2, prices as formatoPreco
    void textosDaLinha(const TLinhaPrecificacao &l, const TColunasLinhaPreco &c, int casasEntrada, QStringList &t) const;
    // the progress of a save, in a window-modal dialog
    std::unique_ptr<QProgressDialog> criarProgresso(int quantidade);
    static TProgressoGravacao progressoEm(QProgressDialog &dialogo);

    int m_casasPreco = 2;
    int m_primeiraColunaEditavel = 0;   // where Enter in the left grid goes in the pricing grid
    bool m_processando = false;   // a bulk operation or the save runs: no simulation refresh

private:
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_ajudaTeclas = nullptr;
};
