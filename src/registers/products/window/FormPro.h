#pragma once
// "Cadastro de Produtos": one product at a time with its packagings, suppliers, stock row of
// the company, tax data, lots and stock statement. The window only gathers what is typed into
// the product being edited (TEdicaoProduto), which checks and saves it; each tab is built in a
// file of its own (FormProPagina*.cpp) and the statement is a frame shared with other windows.
#include "framework/forms/FormBase.h"
#include "registers/products/records/EdicaoProduto.h"

#include <QMap>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class TCriadorLookUpDepartamentalizacao;
class TDataSet;
class TFonteDados;
class TFrameExtratoLote;
class TFrameFormProConsultaExtratoMovimentacao;
class TFrameListagemProdutos;
class TGrupoUltimasEntradas;
class TFrameImgPro;
struct DefinicaoLookupProduto;

class TFormPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPro(QWidget *pai = nullptr);
    ~TFormPro() override;

    TEdicaoProduto Edicao;

    // Shows the product (the search and the quick search end here).
    void AbrirProduto(int procod);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbAtualizarClick();
    void tbCopiarClick();
    void tbCancelarClick();
    void tbListagemClick();

    // Packaging and supplier panels.
    void IncluirEmbalagem();
    void CarregarEmbalagemPainel();
    void IncluirFornecedor();
    void CarregarFornecedorPainel();
    void LimparPainelEmbalagem();
    void LimparPainelFornecedor();
    int PrimeiraEmbalagemForcaVendas() const;
    void EditBuscaRapidaEnter(const QString &texto);

    // The listing tab: filters, "&Selecionar", "Imprimir" (report "RelPro"), "&Exportar".
    void SelecionarListagem();
    void ImprimirListagemProdutos();
    void ExportarListagem();
    TDataSet *QRelPro() const;

    QTabWidget *PageControl = nullptr;
    QLineEdit *EditBuscaRapida = nullptr;
    QLabel *PanelCodigo = nullptr;
    QWidget *PaginaProduto = nullptr, *PaginaFornecedor = nullptr, *PaginaEstoque = nullptr, *PaginaTributacao = nullptr,
            *PaginaLotes = nullptr, *PaginaExtrato = nullptr, *PaginaConsulta = nullptr, *PaginaCesta = nullptr,
            *PaginaDesagregacao = nullptr, *PaginaConversao = nullptr, *PaginaExtratoLote = nullptr;
    QTableWidget *GridProCorte = nullptr;
    QTableWidget *GridProConversao = nullptr;
    // Breakdown and conversion panels: Enter in the last control adds the row.
    void IncluirDesagregacao();
    void IncluirConversao();
    void SelecionarExtratoLote();
    void ImprimirExtratoLote();
    TDataSet *QueryExtLote() const;
    QLabel *LabelQtdeTotal = nullptr;
    QTableWidget *GridUVE = nullptr;
    QTableWidget *GridFPE = nullptr;
    QWidget *GrupoUltimaEntrada = nullptr;
    TGrupoUltimasEntradas *GrupoUltimas = nullptr;   // last entry and purchase, creation and change
    QWidget *GrupoCustos = nullptr;
    QLabel *LabelCustoRealEntrada = nullptr;
    TFrameFormProConsultaExtratoMovimentacao *FrameExtrato = nullptr;
    TFrameImgPro *FrameImagem = nullptr;
    TFrameListagemProdutos *FrameListagem = nullptr;
    TFrameExtratoLote *FrameExtratoLote = nullptr;

    // Controls by object name (header, pages and panels).
    QWidget *controle(const QString &nome) const { return m_controles.value(nome); }
    QLineEdit *edit(const QString &nome) const;

protected:
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    // The tabs, each in its own file.
    void criarCabecalho(QWidget *pai);
    void criarPaginaProduto();
    void criarPaginaFornecedor();
    void criarPaginaEstoque();
    void criarPaginaTributacao();
    void criarPaginaLotes();
    void criarPaginaExtrato();
    void criarPaginaConsulta();
    void criarPaginaCesta();
    void criarPaginasDesagregacaoConversao();
    void criarPaginaExtratoLote();
    void mostrarItens();

    QLineEdit *novoEdit(QWidget *pai, const QString &nome, int maximo = 0);
    QCheckBox *novaMarcacao(QWidget *pai, const QString &nome, const QString &texto);
    // A code edit with its list button, description and (given a key) the "+" register button.
    QLineEdit *novoCodigo(QWidget *pai, const QString &nome, const QString &botao, const QString &descricao,
                          const DefinicaoLookupProduto &definicao);
    QLineEdit *novoCodigo(QWidget *pai, const QString &nome, const QString &botao, const QString &descricao, const QString &sqlDescricao,
                          const QString &sqlLista);

    // Screen <-> product being edited.
    void mostrar();
    void lerTela();
    void mostrarEmbalagens();
    void mostrarFornecedores();
    void mostrarDescricoes();
    void atualizarEstado();
    void focarCampo(const QString &campo);
    void gravarImagem(Produto &p);
    void abrirLotes();
    void abrirTributacao();
    void abrirLote(int lotecod);

    QMap<QString, QWidget *> m_controles;
    QList<QWidget *> m_somenteEdicao;          // enabled only while inserting or editing
    TCriadorLookUpDepartamentalizacao *m_departamentos = nullptr;
    QString m_embalagemAnterior;
    int m_fornecedorAnterior = 0;
    std::unique_ptr<TDataSet> m_lotes, m_movLotes, m_tributacao;
    std::unique_ptr<TFonteDados> m_dsLotes, m_dsMovLotes, m_dsTributacao;
    std::unique_ptr<TDataSet> m_itensCesta;
    std::unique_ptr<TFonteDados> m_dsItensCesta;
    bool m_mostrando = false;
};

inline TFormPro *FormPro = nullptr;
