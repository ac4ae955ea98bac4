/*
 * Lists customers by the chosen filters and shows the commercial and bank references of the one
 * selected. bbSelecionarClick opens the query into m_clientes and copies it to the upper grid; a
 * change of row there calls MostrarReferencias, which fills the two lower grids. Export and print
 * read the same open m_clientes, so they follow the last selection and not the controls' present
 * state. Grid row n stands for row n of m_clientes, so the grid must not be sorted on its own.
 */
#include "commercial/listings/FrmRelRefCli.h"

#include "commercial/listings/FiltrosCodigoRelatorio.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A grid over a model of titled columns.
QTableView *GradeRelRefCli(QWidget *pai, const char *nome, QStandardItemModel *modelo)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since the lower grids show the references of a single customer.
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Ties a query column to its grid title. campo is read as Latin-1 and so should stay plain ASCII,
// while titulo is read as UTF-8 and may carry accents.
struct TColunaRelRefCli {
    const char *campo;
    const char *titulo;
};

// The customers' grid: its fields and titles, in the grid's order.
constexpr TColunaRelRefCli kColunasClientesRef[] = {
    {"cliparcod", "Cliente"},  {"pardes", "Descrição"},     {"parfan", "Fantasia"},   {"parcnpjcpf", "CNPJ/CPF"}, {"parierg", "IERG"},
    {"parfone", "Fone"},       {"cliducomp", "Dt.Ult Compra"}, {"cliruaent", "Rua"},   {"clibaient", "Bairro"},    {"clicepent", "CEP"},
    {"mundes", "Município"},   {"munufsigla", "UF"},        {"locdes", "Localidade"}, {"rades", "Ramo de Atividade"}, {"clipz", "Prazo"}};
// The order here is the order of the columns on screen. A title can be changed freely, but campo
// must name a column of the query or its cells stay blank.
constexpr TColunaRelRefCli kColunasRefComerciais[] = {{"clircontato", "Contato"}, {"clirfone", "Fone "}, {"clircel", "Cel"}, {"clirtipo", "Tipo"}};
constexpr TColunaRelRefCli kColunasRefBancarias[] = {{"clibancontato", "Contato"}, {"clibanfone", "Fone"}, {"clibanbancod", "Cod Banco"},
                                                     {"bandes", "."},             {"clibanag", "Agencia"}, {"clibancc", "C.Corr"}};

// N is deduced from the array, so the column count follows the table by itself: 15 for customers,
// 4 for commercial and 6 for bank references.
template <size_t N>
void TitulosRelRefCli(QStandardItemModel *m, const TColunaRelRefCli (&colunas)[N])
{
    QStringList t;
    for (const TColunaRelRefCli &c : colunas) t << QString::fromUtf8(c.titulo);
    m->setColumnCount(int(N));
    m->setHorizontalHeaderLabels(t);
}

// Turns one field of the current row into display text. Two columns are recognised by name:
// cliducomp as a date, 2024-03-05 giving 05/03/2024, and parcnpjcpf through FormatarCPFCNPJ. The
// rest are shown trimmed.
QString TextoCelulaRelRefCli(const TConsulta &q, const char *campo)
{
    const QString nome = QString::fromLatin1(campo);
    const int i = q.indiceColuna(nome);
    // A column missing from the query and a null value both give an empty cell, so a wrong name in
    // a column table shows as a blank column and not as an error.
    if (i < 0 || q.nulo(i)) return {};
    if (nome == QLatin1String("cliducomp")) return q.valor(i).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (nome == QLatin1String("parcnpjcpf")) return FormatarCPFCNPJ(ValorTexto(q.valor(i)));
    return ValorTexto(q.valor(i)).trimmed();
}

// Replaces the model's rows with the whole query. It moves the query's own position and leaves it
// past the last row, so a caller that needs a certain row must go there again.
template <size_t N>
void PreencherRelRefCli(QStandardItemModel *m, TConsulta &q, const TColunaRelRefCli (&colunas)[N])
{
    m->removeRows(0, m->rowCount());
    // Starts from the first row wherever the query stood before; an empty query simply leaves the
    // model without rows.
    for (q.primeiro(); !q.eof(); q.proximo()) {
        QList<QStandardItem *> linha;
        for (const TColunaRelRefCli &c : colunas) {
            auto *i = new QStandardItem(TextoCelulaRelRefCli(q, c.campo));
            i->setEditable(false);
            linha << i;
        }
        // The model takes ownership of the cells here.
        m->appendRow(linha);
    }
}

} // namespace

TFrmRelRefCli::TFrmRelRefCli(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFrmRelRefCli"));
    setWindowTitle(QStringLiteral("Relação de Referencias"));
    definirKeyPreview(true);
    // Has to be created before the first adicionar call, as the code filters below are registered
    // in it.
    m_filtros = new TFiltrosCodigoRelatorio(this);
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(CriarBarraCadastro(corpo(), {{"tbImprimir", "&Imprimir", "Imprime a relação"},
                                                   {"ToolButton1", "Exportar", "Exporta a relação"},
                                                   BotaoAjuda,
                                                   BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    auto *grupo = new QGroupBox(QStringLiteral("Filtros"), corpo());
    grupo->setObjectName(QStringLiteral("GroupFiltros"));
    auto *g = new QGridLayout(grupo);
    // parsit='A' stands in both statements, so a seller with another status is neither listed nor
    // described when its code is typed.
    EditVen2 = m_filtros->adicionar(g, 0, 0, QStringLiteral("Vendedor"), "EditVen2", "bbVen2", "EditAVDes2",
                                    QStringLiteral("select pardes from rca join par on rcaparcod=parcod and parsit='A' where parcod=:0"),
                                    QStringLiteral("select parcod as \"Código\", pardes as \"Nome\" from rca join par on rcaparcod=parcod and parsit='A' "
                                                   "where pardes like :0 order by pardes"),
                                    &EditAVDes2);
    EditRelAv = m_filtros->adicionar(g, 1, 0, QStringLiteral("Area de Venda"), "EditRelAv", "bbRelAv", "EditRelAvDes",
                                     QStringLiteral("select av_descricao from area_venda where av_codigo=:0"),
                                     QStringLiteral("select av_codigo as \"Código\", av_descricao as \"Descrição\" from area_venda where av_descricao like :0 "
                                                   "order by av_descricao"),
                                     &EditRelAvDes);
    EditLocCod = m_filtros->adicionar(g, 2, 0, QStringLiteral("Localidade"), "EditLocCod", "bbLoc", "EditLocDes2",
                                      QStringLiteral("select locdes from loc where loccod =:0"),
                                      QStringLiteral("select loccod as \"Código\", locdes as \"Descrição\" from loc where locdes like :0 order by locdes"), &EditLocDes2);
    EditRotaCod = m_filtros->adicionar(g, 3, 0, QStringLiteral("Rota"), "EditRotaCod", "bbRota", "EditRotaDes",
                                       QStringLiteral("Select RotaDes as Descricao from rota where Rotacod =:0 "),
                                       QStringLiteral("Select Rotacod as \"Código\", RotaDes as \"Descrição\" from Rota where RotaDes Like :0 Order By RotaDes "),
                                       &EditRotaDes);
    // Offers only charge types found on documents of the listed kinds and outside the listed
    // statuses. Many documents can share a type, hence distinct; "order by 2" sorts by
    // description.
    EditTcCod = m_filtros->adicionar(g, 0, 4, QStringLiteral("Tipo de Cobrança"), "EditTcCod", "bbTc", "EditTcDes",
                                     QStringLiteral("select distinct tcdes as descricao from doc join tc on doctccod=tccod and doctipo in ('CPF','CPO') "
                                                    "and docsta not in ('BA','RN','EX') and tccod =:0"),
                                     QStringLiteral("select distinct tccod as \"Código\", tcdes as \"Descrição\" from doc join tc on doctccod=tccod "
                                                    "and doctipo in ('CPF','CPO') and docsta not in ('BA','RN','EX') and tcdes like :0 order by 2 "),
                                     &EditTcDes);
    EditRaCod = m_filtros->adicionar(g, 1, 4, QStringLiteral("Ramo Atividade"), "EditRaCod", "bbRa", "EditRaDes2",
                                     QStringLiteral("select rades from ra where racod =:0"),
                                     QStringLiteral("select racod as \"Código\", rades as \"Descrição\" from ra where rades like :0 order by rades"), &EditRaDes2);
    g->addWidget(new QLabel(QStringLiteral("UF"), grupo), 2, 4);
    EditFUF = new QLineEdit(grupo);
    EditFUF->setObjectName(QStringLiteral("EditFUF"));
    EditFUF->setMaxLength(2);
    // Changes the key in place, so "sp" is entered as "SP". narrarMunicipio trims and uppercases
    // once more, so text that did not come through this routine gives the same state.
    new TRotinaTecla(EditFUF, [](QChar &tecla) {
        FiltrarTeclaLetra(tecla);
        tecla = tecla.toUpper();
    });
    g->addWidget(EditFUF, 2, 5);
    // Starts with the statements that do not ask for a state; narrarMunicipio swaps them as soon
    // as EditFUF changes.
    EditFMunCod = m_filtros->adicionar(g, 3, 4, QStringLiteral("Município"), "EditFMunCod", "bbFMun", "EditFMunDes",
                                       SQLDescricaoMunicipioReferencias(false), SQLListaMunicipioReferencias(false), &EditFMunDes);
    ComboEnd = new QComboBox(grupo);
    ComboEnd->setObjectName(QStringLiteral("ComboEnd"));
    // Entrada tests for index 1, the delivery address, so the order of these two items matters.
    ComboEnd->addItems({QStringLiteral("Endereço de Cadastro"), QStringLiteral("Endereço de Entrega")});
    g->addWidget(ComboEnd, 3, 8);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), grupo);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    g->addWidget(bbSelecionar, 4, 8);
    layout->addWidget(grupo);

    QCli = new QStandardItemModel(this);
    TitulosRelRefCli(QCli, kColunasClientesRef);
    QRef = new QStandardItemModel(this);
    TitulosRelRefCli(QRef, kColunasRefComerciais);
    QRefBanc = new QStandardItemModel(this);
    TitulosRelRefCli(QRefBanc, kColunasRefBancarias);
    auto *clientes = new QGroupBox(QStringLiteral("Clientes"), corpo());
    (new QVBoxLayout(clientes))->addWidget(DBGridCli = GradeRelRefCli(clientes, "DBGridCli", QCli));
    auto *refs = new QGroupBox(QStringLiteral("Referências Comerciais/Pessoais"), corpo());
    (new QVBoxLayout(refs))->addWidget(DBGridRef = GradeRelRefCli(refs, "DBGridRef", QRef));
    auto *bancos = new QGroupBox(QStringLiteral("Referências Bancárias"), corpo());
    (new QVBoxLayout(bancos))->addWidget(DBGridRefBanc = GradeRelRefCli(bancos, "DBGridRefBanc", QRefBanc));
    auto *baixo = new QSplitter(Qt::Horizontal, corpo());
    baixo->addWidget(refs);
    baixo->addWidget(bancos);
    auto *divisor = new QSplitter(Qt::Vertical, corpo());
    divisor->addWidget(clientes);
    divisor->addWidget(baixo);
    layout->addWidget(divisor, 1);
    for (int i = 0; i < 3; ++i)
        if (QLabel *p = StatusBar1 ? StatusBar1->painel(i) : nullptr) p->setAlignment(Qt::AlignCenter);

    declararSemGravacao(ToolButton1);
    declararSemGravacao(tbImprimir);
    // textChanged fires on each edit and also when code sets the text. Typing "SP" redefines the
    // lookup twice, first for "S" and then for "SP".
    connect(EditFUF, &QLineEdit::textChanged, this, &TFrmRelRefCli::narrarMunicipio);
    connect(bbSelecionar, &QPushButton::clicked, this, &TFrmRelRefCli::bbSelecionarClick);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmRelRefCli::ToolButton1Click);
    connect(tbImprimir, &QToolButton::clicked, this, &TFrmRelRefCli::tbImprimirClick);
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // The selection model belongs to the model set in GradeRelRefCli. Calling setModel on the grid
    // later would create another one, and this connection would no longer hear the row changes. An
    // invalid index arrives here as row -1.
    connect(DBGridCli->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { MostrarReferencias(atual.row()); });
}

TFrmRelRefCli::~TFrmRelRefCli() = default;

QString TFrmRelRefCli::ObterSQLPesquisa(QWidget *edit, int tipo) const { return m_filtros->sql(edit, tipo); }

// The municipality's lookup keeps to the state typed.
void TFrmRelRefCli::narrarMunicipio()
{
    // Blank text counts as no state, so spaces alone leave the municipality search unrestricted.
    const QString uf = EditFUF->text().trimmed().toUpper();
    const bool comUF = !uf.isEmpty();
    // The flag and the value list change together: the statements for a state need uf as an extra
    // value, and the others take none.
    m_filtros->redefinir(EditFMunCod, SQLDescricaoMunicipioReferencias(comUF), SQLListaMunicipioReferencias(comUF),
                         comUF ? QVariantList{uf} : QVariantList{});
}

// Passes the raw texts; ConferirFiltrosReferenciasClientes does the checking. The address choice
// goes as a yes or no, true for index 1.
TEntradaReferenciasClientes TFrmRelRefCli::Entrada() const
{
    TEntradaReferenciasClientes e;
    e.vendedor = EditVen2->text();
    e.area = EditRelAv->text();
    e.localidade = EditLocCod->text();
    e.rota = EditRotaCod->text();
    e.tipoCobranca = EditTcCod->text();
    e.ramo = EditRaCod->text();
    e.uf = EditFUF->text();
    e.municipio = EditFMunCod->text();
    e.municipioEntrega = ComboEnd->currentIndex() == 1;
    return e;
}

void TFrmRelRefCli::bbSelecionarClick()
{
    // Dropped before the rows are removed. Removing the current row makes the grid report a row
    // change, and MostrarReferencias must then find no query to read from.
    m_clientes.reset();
    QCli->removeRows(0, QCli->rowCount());
    // The lower grids are emptied here as well, so a refused filter leaves no references of an
    // earlier customer on screen.
    QRef->removeRows(0, QRef->rowCount());
    QRefBanc->removeRows(0, QRefBanc->rowCount());
    StatusBar1->definirTextoPainel(2, QString());
    TFiltrosReferenciasClientes f;
    try {
        // A refusal ends the method with m_clientes empty, which makes export and print answer
        // that there is nothing to output.
        f = ConferirFiltrosReferenciasClientes(Entrada());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Kept open after the grid is filled, because the references, the export and the print all
    // read from it.
    m_clientes = AbrirReferenciasClientes(f);
    PreencherRelRefCli(QCli, *m_clientes, kColunasClientesRef);
    StatusBar1->definirTextoPainel(2, QStringLiteral("Qtde de Clientes: ") + QString::number(QCli->rowCount()));
    // The rows were removed above, so moving to row 0 is a real change and triggers
    // MostrarReferencias(0). With no customers nothing is selected and the lower grids stay empty.
    if (QCli->rowCount() > 0) DBGridCli->setCurrentIndex(QCli->index(0, 0));
}

void TFrmRelRefCli::MostrarReferencias(int linha)
{
    // Cleared before the row is checked, so an invalid row shows empty grids and not the
    // references of the customer before.
    QRef->removeRows(0, QRef->rowCount());
    QRefBanc->removeRows(0, QRefBanc->rowCount());
    // Row -1 comes from an invalid index. Rows count from 0, so with 10 customers 9 is the last
    // one accepted.
    if (!m_clientes || linha < 0 || linha >= m_clientes->quantidadeLinhas()) return;
    // Filling the grid, exporting or printing may have left the query elsewhere, so the position
    // is set before the customer code is read.
    m_clientes->irPara(linha);
    const int cliente = m_clientes->inteiro(QStringLiteral("cliparcod"));
    // Two queries run at each change of row, which keeps the references of customers nobody looks
    // at from being loaded.
    const auto refs = AbrirConsulta(SQLReferenciasComerciais(), cliente);
    PreencherRelRefCli(QRef, *refs, kColunasRefComerciais);
    const auto bancos = AbrirConsulta(SQLReferenciasBancarias(), cliente);
    PreencherRelRefCli(QRefBanc, *bancos, kColunasRefBancarias);
}

void TFrmRelRefCli::ToolButton1Click()
{
    if (!m_clientes || m_clientes->vazia()) {
        MostrarMensagem(QStringLiteral("Não há o que ser exportado."), tmAdvertencia);
        return;
    }
    // The export reads from the same m_clientes, so its row is noted here and restored afterwards
    // to match the one selected in the grid.
    const int linha = m_clientes->linha();
    // Held in a variable so that the closing message names the very file that was written.
    const QString arquivo = NomeArquivoReferenciasClientes();
    TFonteConsulta fonte(*m_clientes);
    GravarReferenciasClientes(fonte, arquivo);
    m_clientes->irPara(linha);
    MostrarExportacaoConcluida(arquivo);
}

void TFrmRelRefCli::tbImprimirClick()
{
    // The first test covers the time before a selection and after a refused one, the second a
    // selection that found no customers. The order matters, since vazia() needs an existing query.
    if (!m_clientes || m_clientes->vazia()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // The current company's city for the date line, reached through parmuncod in its par row.
    const QString cidade =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    // Must remain a named local: it then lives through the ImprimirRAV call below, which receives
    // the report file and the date but not the customers.
    TImpressaoReferenciasClientes impressao(*m_clientes);
    ImprimirRAV(QStringLiteral("RelCliRef.RAV"), {QStringLiteral("Data")}, {DataPorExtensoRAV(cidade, DataHoraServidor(), false)});
}

void TFrmRelRefCli::FormShow(QObject *sender)
{
    // The base handler comes first, then the display is prepared on top of what it has set up.
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
}
