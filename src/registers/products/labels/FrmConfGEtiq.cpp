/*
 * Builds the registration window for general label layouts on top of the base form and gives it
 * its model. The constructor ties each control to one confgetiq column through QueryCadastro,
 * which also holds the captions, required flags and display formats, so the columns named here
 * must match those read by LayoutGeralEtiqueta. The model supplies the table, key and search
 * statements, stamps the user and time, and refuses to delete a layout in use. The test button
 * goes from the record being edited to a layout struct, and from there to the print preview.
 */
#include "registers/products/labels/FrmConfGEtiq.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/session/Sessao.h"
#include "registers/products/labels/FrmConfGEtiqFolha.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinterInfo>
#include <QToolBar>
#include <QToolButton>

namespace {

class ModeloConfGEtiq : public ModeloBase {
public:
    using ModeloBase::ModeloBase;
    void Inicializar() override
    {
        NomeTabela = QStringLiteral("confgetiq");
        // the id is drawn from the column's own sequence before the insert, so the new row
        // shows its key without reading it back by description
        NomeSequencia = QStringLiteral("confgetiq_confgetiqid_seq");
        CampoChave = QStringLiteral("confgetiqid");
        CampoDescricao = QStringLiteral("confgetiqdes");
        TextoEntidade = QStringLiteral("o Layout de Etiqueta");
        SQLBusca = QStringLiteral("select confgetiqid,confgetiqdes from confgetiq where confgetiqdes like :0  order by confgetiqdes");
        SQLListagem = QStringLiteral("select confgetiqid,confgetiqdes from confgetiq order by confgetiqdes");
    }
    // Both columns are overwritten on each call, so they tell who saved last and when. The time is
    // asked of the server, which keeps rows from different workstations comparable.
    void AntesGravar(TDataSet &ds) override
    {
        ds.campo(QStringLiteral("confgetiqusrid")).definirValor(ParceiroUsuarioLogado);
        ds.campo(QStringLiteral("confgetiqdt")).definirValor(DataHoraServidor());
    }
    void AntesExcluir(TDataSet &ds) override
    {
        // Looks for a conf row of the current company whose conflaycntuetiq is this layout's id.
        // One hit is enough, and the exception carries the text the user is meant to read.
        if (ExisteRegistro(QStringLiteral("select 1 from conf where conflaycntuetiq = :0 and confempparcod = :1"),
                           {ds.campo(QStringLiteral("confgetiqid")).inteiro(), EmpresaAtual}))
            throw Excecao(QStringLiteral("Este layout está sendo utilizado para imprimir etiquetas!"));
    }
};

QComboBox *comboConfGEtiq(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    // Editable, so a printer, page or font name that is missing from this machine's list can still
    // be typed.
    c->setEditable(true);
    c->addItems(itens);
    // Adding items to an empty combo box selects the first one. Clearing the selection keeps a new
    // record from seeming to have a printer, page or font already chosen.
    c->setCurrentIndex(-1);
    return c;
}

// Offers page sizes by name because the layout keeps its page as text. Blank names are dropped and
// a repeated name is listed once, in the order of Qt's ids.
QStringList paginasConfGEtiq()
{
    QStringList r;
    for (int i = 0; i < int(QPageSize::LastPageSize); ++i) {
        const QString nome = QPageSize::name(QPageSize::PageSizeId(i));
        if (!nome.isEmpty() && !r.contains(nome)) r << nome;
    }
    return r;
}

} // namespace

TFrmConfGEtiq::TFrmConfGEtiq(QWidget *pai) : TFormBaseCadastro(QStringLiteral("frmconfgetiq"), pai)
{
    setObjectName(QStringLiteral("FrmConfGEtiq"));
    setWindowTitle(QStringLiteral("Cadastro Geral de Layouts de Etiquetas"));
    definirTitulo(QStringLiteral("CADASTRO GERAL DE LAYOUTS DE ETIQUETAS"));
    MostrarBotaoBarra(this, QStringLiteral("tbAtualizar"), false);
    auto *testar = new QToolButton(ToolBar1);
    testar->setObjectName(QStringLiteral("tbTestar"));
    testar->setText(QStringLiteral("&Testar"));
    testar->setToolTip(QStringLiteral("Imprime uma folha de teste"));
    // Inserts the button before the third action from the end: with 10 actions that is index 7,
    // leaving three to its right. With fewer than three, value() returns null and insertWidget
    // appends the button instead.
    ToolBar1->insertWidget(ToolBar1->actions().value(ToolBar1->actions().size() - 3), testar);
    connect(testar, &QToolButton::clicked, this, [this] { tbTestarClick(); });

    QueryCadastro.definirSQL(QStringLiteral("select * from confgetiq where confgetiqid = :0"));
    QueryCadastro.definirCampo(QStringLiteral("confgetiqid")).definirRotulo(QStringLiteral("ID"));
    struct Texto {
        const char *campo, *rotulo;
    };
    // These four texts are mandatory. The captions hold accented letters and need fromUtf8, while
    // the column names are plain ASCII.
    for (const Texto &t : {Texto{"confgetiqdes", "Descrição"}, Texto{"confgetiqimpr", "Impressora"}, Texto{"confgetiqpag", "Página"},
                           Texto{"confgetiqfonte", "Fonte"}})
        QueryCadastro.definirCampo(QString::fromLatin1(t.campo)).definirRotulo(QString::fromUtf8(t.rotulo)).definirObrigatorio(true);
    EditDescricao = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("confgetiqdes"), 254);
    ComboImpressora = comboConfGEtiq(Painel, "ComboImpressora", QPrinterInfo::availablePrinterNames());
    ComboPagina = comboConfGEtiq(Painel, "ComboPagina", paginasConfGEtiq());
    ComboFonte = comboConfGEtiq(Painel, "ComboFonte", QFontDatabase::families());
    // Runs parallel to rotulosCombos: entry i of both describes the same combo box. A new combo
    // needs an entry in each array and a higher loop bound.
    const std::pair<QComboBox *, const char *> combos[] = {
        {ComboImpressora, "confgetiqimpr"}, {ComboPagina, "confgetiqpag"}, {ComboFonte, "confgetiqfonte"}};
    const char *rotulosCombos[] = {"Impressora", "Página", "Fonte"};
    for (int i = 0; i < 3; ++i) {
        Painel->vincular(combos[i].first, QString::fromLatin1(combos[i].second));
        Painel->adicionarLinha(QString::fromUtf8(rotulosCombos[i]), {combos[i].first});
    }
    struct Numero {
        const char *controle, *campo, *rotulo;
        // True for a length with decimals, false for a whole count. It picks both the display
        // format and the key filter below, so the two cannot disagree.
        bool medida;
    };
    const Numero numeros[] = {
        {"EditMS", "confgetiqms", "Margem Superior", true},
        {"EditME", "confgetiqme", "Margem Esquerda", true},
        {"EditEW", "confgetiqew", "Largura da Etiqueta", true},
        {"EditEH", "confgetiqeh", "Altura da Etiqueta", true},
        {"EditEMS", "confgetiqems", "Margem Superior da Etiqueta", true},
        {"EditEME", "confgetiqeme", "Margem Esquerda da Etiqueta", true},
        {"EditEQL", "confgetiqeql", "Qtde de Linhas na Etiqueta", false},
        {"EditECAR", "confgetiqecar", "Qtde de Caracteres por linha", false},
        {"EditLE", "confgetiqle", "Número de Linhas de Etiqueta", false},
        {"EditCE", "confgetiqce", "Número de Colunas de Etiqueta", false},
    };
    for (const Numero &n : numeros) {
        const QString campo = QString::fromLatin1(n.campo);
        QueryCadastro.definirCampo(campo).definirRotulo(QString::fromUtf8(n.rotulo)).definirFormatoExibicao(
            n.medida ? QStringLiteral("#,##0.00") : QStringLiteral("#0"));
        QLineEdit *e = Painel->adicionarCampo(QString::fromLatin1(n.controle), QString::fromUtf8(n.rotulo), campo);
        e->setFixedWidth(100);
        // A measure such as 2.5 accepts decimal typing and is shown with two places; a count such
        // as the number of label rows accepts digits only.
        if (n.medida) TCompCtrl::Create(e)->SomenteValorDecimal();
        else TCompCtrl::Create(e)->SomenteNumeros();
    }
    DefinirModelo<ModeloConfGEtiq>();
}

void TFrmConfGEtiq::tbTestarClick()
{
    // Without an open query and a current row there is no layout to test, so the click does
    // nothing.
    if (!QueryCadastro.ativo() || QueryCadastro.vazio()) return;
    ExecutarGravacao([this] {
        // the values on screen, saved or not
        QueryCadastro.atualizarRegistro();
        // The columns come from the record in memory and not from a new read by id, which is why a
        // layout not yet saved can be tested too.
        ImprimirTesteEtiquetas(LayoutGeralEtiqueta([this](const QString &coluna) { return QueryCadastro.campo(coluna).valor(); }));
    });
}
