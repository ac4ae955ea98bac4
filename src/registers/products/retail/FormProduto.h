#pragma once
// "Cadastro de Produtos Varejo": the product with its stock settings of the company, its
// principal packaging and its principal supplier link on one page. The window only gathers
// what is typed into its own TDMProduto; TServicoCRUDProduto checks and saves it.
#include "framework/forms/FormBase.h"
#include "registers/products/retail/DMProduto.h"
#include "registers/products/retail/ServicoCRUDProduto.h"

#include <QMap>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class TCriadorLookUpDepartamentalizacao;
class TFrameExtratoLote;
class TFrameFormProConsultaExtratoMovimentacao;
class TFrameListagemProdutos;
class TGrupoUltimasEntradas;
struct DefinicaoLookupProduto;

class TFormProduto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormProduto(QWidget *pai = nullptr);

    // The window's own module and service (each window over the module makes its own).
    TDMProduto DM;
    TServicoCRUDProduto Servico{DM};

    void AbrirProduto(int procod);
    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbAtualizarClick();
    void tbCopiarClick();
    // "Busca Rápida" by barcode (Enter in its edit): an empty text goes to the description;
    // otherwise the product of the packaging whose barcode equals the text is loaded, pending
    // changes given up, and the description takes the focus; no such product is reported and
    // the focus stays in the search.
    void BuscaRapida(const QString &codBarras);
    // "Imagem (F4)": shows the product's picture, or while editing chooses it (only the path
    // chosen is kept).
    void DBTextProArqFotoClick();

    QWidget *controle(const QString &nome) const { return m_controles.value(nome); }
    QLineEdit *edit(const QString &nome) const;
    QTabWidget *PageControl = nullptr;
    QLabel *PanelCodigo = nullptr;
    QTableWidget *GridTributacao = nullptr;
    // Page "Consulta": the listing, the stock-movement and the lot statements of the product shown.
    TFrameListagemProdutos *FrameListagem = nullptr;
    TFrameFormProConsultaExtratoMovimentacao *FrameExtrato = nullptr;
    TFrameExtratoLote *FrameExtratoLote = nullptr;
    TGrupoUltimasEntradas *GrupoUltimas = nullptr;   // page "Estoque": last entry and purchase, creation and change
    // department > section > category > sub-category of the page "Produto"
    TCriadorLookUpDepartamentalizacao *Departamentalizacao = nullptr;
    // The five value kinds of the supplier link ("Percentual"/"Valor").
    QComboBox *cbFPEFreteTipo = nullptr, *cbFPEIPITipo = nullptr, *cbFPESTTipo = nullptr, *cbFPEOutrasDespTipo = nullptr,
              *cbFPEOutrasDespFornTipo = nullptr;

    static constexpr int TopicoAjudaProduto = 44;
    int topicoAjudaJanela() const override { return TopicoAjudaProduto; }

protected:
    // Esc gives up the edit (asked) or closes the window; F3 goes to the quick search; F4 is
    // the picture; F1 the help.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    // Enter moves on, except in the quick search (Enter searches there); a space in the new
    // product's code lists the free codes.
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    // While editing asks "Deseja salvar alterações antes de sair?".
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    struct Campo {
        QString nome;
        std::function<QString()> ler;
        std::function<void(const QString &)> gravar;
        bool marcacao = false;
    };
    void criarCampos();
    QWidget *novoCampo(QWidget *pai, const QString &nome, const QString &rotulo, std::function<QString()> ler,
                       std::function<void(const QString &)> gravar, bool marcacao = false, int maximo = 0);
    // Places a control (with its label, when given) in the group's grid, taking `vagas` of
    // the four places of a row.
    void posicionar(QWidget *pai, const QString &rotulo, QWidget *w, int vagas);
    // A code edit made by `criar` with its list button, "+" and description, as the
    // definition gives them.
    QWidget *novoCodigoLookup(QWidget *pai, const QString &rotulo, const char *botao, const char *descricao,
                              const DefinicaoLookupProduto &definicao, const std::function<QLineEdit *(QWidget *)> &criar);
    void mostrar();
    void lerTela();
    void atualizarEstado();
    void CarregarTributacao();
    void focarCampo(const QString &campo);

    QMap<QString, QWidget *> m_controles;
    QList<Campo> m_campos;
    QList<QWidget *> m_somenteEdicao;   // list and "+" buttons, enabled only while editing
    EmbalagemProduto m_uve;
    FornecedorProduto m_fpe;
};
