/*
 * Builds the list page and runs its query. Selecionar turns the controls into a filter, has
 * MontarRelacaoFornecedores make the SQL from it and reopens QRelFor, which feeds the grid, the
 * counter, the printing and the export. Imprimir and Exportar therefore work on the rows of the
 * last selection; filter controls changed since then have no effect until Selecionar runs again.
 */
#include "registers/parties/suppliers/PaginaRelacaoForn.h"

#include "framework/core/Aplicacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/NomeEmpresa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

TPaginaRelacaoForn::TPaginaRelacaoForn(QWidget *pai) : QWidget(pai), DsRelFor(&QRelFor)
{
    setObjectName(QStringLiteral("TabRelacao"));
    QRelFor.nome = QStringLiteral("QRelFor");
    DsRelFor.definirAutoEdicao(false);
    // One table feeds both the dataset's field labels and the grid's columns. The names must match
    // the columns of the query opened in Selecionar, and the printed list looks up the same names.
    struct Titulo {
        const char *campo, *titulo;
    } titulos[] = {{"parcod", "Fornecedor"}, {"pardes", "Descrição"}, {"parfan", "Fantasia"},  {"parcnpjcpf", "CNPJ/CPF"},
                   {"fortforcod", "Tipo"},   {"parierg", "I.E."},     {"par_inscr_produtor", "I.P."}, {"end", "Endereço"},
                   {"mundes", "Município"},  {"munufsigla", "UF"},    {"parcep", "CEP"},        {"parfone", "Fone"},
                   {"parfax", "Fax"}};
    QList<TColunaGrade> colunas;
    for (const Titulo &t : titulos) {
        QRelFor.definirCampo(QString::fromLatin1(t.campo)).definirRotulo(QString::fromUtf8(t.titulo));
        colunas << TColunaGrade{QString::fromLatin1(t.campo), QString::fromUtf8(t.titulo)};
    }
    // Matches the printed list, which pads the code to eight digits as well.
    QRelFor.definirCampo(QStringLiteral("parcod")).definirFormatoExibicao(QStringLiteral("00000000"));

    auto *grade = new QGridLayout(this);
    EditTipo = new QLineEdit(this);
    EditTipo->setObjectName(QStringLiteral("EditTipo"));
    EditTipo->setMaxLength(2);
    bbTipo = new QToolButton(this);
    bbTipo->setObjectName(QStringLiteral("bbTipo"));
    bbTipo->setText(QStringLiteral("..."));
    // Without a focus policy the button is skipped by Tab, and a click on it does not take the
    // focus from the field being typed.
    bbTipo->setFocusPolicy(Qt::NoFocus);
    EditTipoDes = new QLineEdit(this);
    EditTipoDes->setObjectName(QStringLiteral("EditTipoDes"));
    EditTipoDes->setReadOnly(true);
    EditTipoDes->setFocusPolicy(Qt::NoFocus);
    ComboOrdenar = new QComboBox(this);
    ComboOrdenar->setObjectName(QStringLiteral("ComboOrdenar"));
    // The order of the items matters here and in the next two combos: filtro and cabecalho read
    // the index, not the text. Index 1 is the description order.
    ComboOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    ComboSituacao = new QComboBox(this);
    ComboSituacao->setObjectName(QStringLiteral("ComboSituacao"));
    // Index 1 selects the inactive suppliers and 2 all of them.
    ComboSituacao->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    ComboModelo = new QComboBox(this);
    ComboModelo->setObjectName(QStringLiteral("ComboModelo"));
    // Index 1 selects the detailed layout.
    ComboModelo->addItems({QStringLiteral("Sintético"), QStringLiteral("Analítico")});
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    bbImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    bbExportar = new QPushButton(QStringLiteral("Exportar"), this);
    bbExportar->setObjectName(QStringLiteral("bbExportar"));

    grade->addWidget(new QLabel(QStringLiteral("Tipo"), this), 0, 0);
    grade->addWidget(EditTipo, 0, 1);
    grade->addWidget(bbTipo, 0, 2);
    grade->addWidget(EditTipoDes, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Ordenar"), this), 0, 4);
    grade->addWidget(ComboOrdenar, 0, 5);
    grade->addWidget(new QLabel(QStringLiteral("Situação"), this), 0, 6);
    grade->addWidget(ComboSituacao, 0, 7);
    grade->addWidget(ComboModelo, 1, 5);
    grade->addWidget(bbSelecionar, 1, 6);
    grade->addWidget(bbImprimir, 1, 7);
    grade->addWidget(bbExportar, 1, 8);
    grade->setColumnStretch(3, 1);
    DBGridRelFor = new QTableView(this);
    DBGridRelFor->setObjectName(QStringLiteral("DBGridRelFor"));
    // The grid is for reading only, and a click selects the whole row.
    DBGridRelFor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRelFor->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->addWidget(DBGridRelFor, 2, 0, 1, 9);
    PanelQuantidade = new QLabel(this);
    PanelQuantidade->setObjectName(QStringLiteral("PanelQuantidade"));
    grade->addWidget(PanelQuantidade, 3, 0, 1, 9);
    VincularGrade(DBGridRelFor, &DsRelFor, colunas);

    TCompCtrl::Create(EditTipo)->SomenteLetras();
    // ":0" has two meanings: the code typed, in the first query, and a pattern for the name, in
    // the one that fills the choice list.
    VincularLookupCodigo(EditTipo, bbTipo, QStringLiteral("select tfordes from tforn where tforcod=:0"),
                         QStringLiteral("select tforcod,tfordes from tforn where tfordes like :0 order by tfordes"), {EditTipoDes});
    // Each button's action runs inside the wrapper, because an exception must not leave a Qt slot.
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(bbExportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
}

TFiltroRelacaoFornecedores TPaginaRelacaoForn::filtro() const
{
    TFiltroRelacaoFornecedores f;
    f.tipo = EditTipo->text();
    // Any index other than 1 or 2 counts as active, including the -1 of a combo with no current
    // item; the order below falls back to the code in the same way.
    f.situacao = ComboSituacao->currentIndex() == 1 ? TSituacaoRelacao::Inativo
                 : ComboSituacao->currentIndex() == 2 ? TSituacaoRelacao::Todos
                                                      : TSituacaoRelacao::Ativo;
    f.ordem = ComboOrdenar->currentIndex() == 1 ? TOrdemRelacao::Descricao : TOrdemRelacao::Codigo;
    return f;
}

void TPaginaRelacaoForn::Selecionar()
{
    // Built before the dataset is closed, so an error while making the query leaves the previous
    // list on screen.
    const TConsultaRelacao c = MontarRelacaoFornecedores(filtro());
    QRelFor.fechar();
    // SQL and arguments come from the same result and are replaced together while the dataset is
    // closed; the arguments fit only the placeholders of that text.
    QRelFor.definirSQL(c.sql);
    QRelFor.definirParametros(c.argumentos);
    QRelFor.abrir();
    // Counts the rows just loaded. The printed total comes from the same dataset, through
    // cabecalho.
    PanelQuantidade->setText(TextoQuantidadeFornecedores(QRelFor.quantidadeRegistros()));
    QRelFor.primeiro();
}

TCabecalhoRelacao TPaginaRelacaoForn::cabecalho() const
{
    TCabecalhoRelacao c;
    c.empresa = NomeEmpresa();
    c.data = DataRelacaoEmpresa();
    // Zero before the first selection, when the dataset is not open yet.
    c.quantidade = QRelFor.ativo() ? QRelFor.quantidadeRegistros() : 0;
    // Read at the moment of printing: switching between summary and detailed needs no new
    // selection, as both layouts draw from the same rows.
    c.modelo = ComboModelo->currentIndex() == 1 ? TModeloRelacao::Analitico : TModeloRelacao::Sintetico;
    return c;
}

void TPaginaRelacaoForn::Imprimir()
{
    // Covers both a page where nothing was selected yet and a selection that found no supplier.
    if (!QRelFor.ativo() || QRelFor.vazio()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser impresso."), tmAdvertencia);
        return;
    }
    // Called through the replaceable function, not directly. The parent is the top-level window,
    // so the preview belongs to the whole form and not just to this page.
    Visualizar(window(), QRelFor, cabecalho());
}

void TPaginaRelacaoForn::Exportar()
{
    // A local adapter around the grid's own dataset; it has to live until ExportarDados returns.
    TFonteDataSet fonte(QRelFor);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Relacao_de_fornecedores ")));
}
