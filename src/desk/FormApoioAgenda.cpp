// The agenda tabs of the support desk: "Visitas" (the operator's pending or realised visits)
// and "Prospect - Retorno" (visits of prospects to call back), with "Realizar Visita".
#include "desk/FormApoio.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/ControlesForm.h"
#include "framework/output/LayoutTexto.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"
#include "desk/AgendaApoio.h"
#include "desk/LookupsApoio.h"
#include "desk/ClienteApoio.h"
#include "desk/ControlesApoio.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QDateEdit *Data(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}


// A code typed in a filter ("digits and comma"): its first number, 0 when none.
int CodigoFiltro(const QLineEdit *e) { return ApenasNumeros(e->text().section(QLatin1Char(','), 0, 0)).left(9).toInt(); }

// Runs a built query on a data set the grids are already bound to, so only the SQL and its rows
// change and the binding stays. The set is closed first, and the SQL is set before the values
// because parameters go by position: a list holding 7 and 3 puts 7 in parameter 0 and 3 in
// parameter 1. The list's order must therefore match the SQL's.
void Abrir(TDataSet &ds, const TConsultaApoio &c)
{
    ds.fechar();
    ds.definirSQL(c.sql);
    for (int i = 0; i < c.parametros.size(); ++i) ds.definirParametro(i, c.parametros[i]);
    ds.abrir();
    ds.primeiro();
}

} // namespace

using LookupsApoio::Coluna;
using namespace ControlesApoio;

// Builds both agenda tabs once. The data sets and their sources come first because the grids are
// bound to them here; no agenda row is asked for yet, which is left to selecionarVisitas and
// selecionarProspects. The other agenda methods use these controls and sets without testing them
// for null, so this has to run before them.
void TFrmApoio::montarAgenda(QWidget *visitas, QWidget *prospect)
{
    // A query that returns no row stands in until the first selection, when Abrir replaces its
    // SQL. The source keeps a plain pointer to the set, so the set must outlive it; the members'
    // declaration order in the class ensures that, as sources are destroyed before sets.
    m_qVisitas = std::make_unique<TDataSet>(QStringLiteral("select 1 where false"));
    m_dsVisitas = std::make_unique<TFonteDados>(m_qVisitas.get());
    m_qProspect = std::make_unique<TDataSet>(QStringLiteral("select 1 where false"));
    m_dsProspect = std::make_unique<TFonteDados>(m_qProspect.get());
    // One validator serves the four code fields of both tabs. setValidator does not take
    // ownership, so the window is its parent. The pattern also accepts an empty text, which means
    // no code in that filter.
    auto *digitosVirgula = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this);

    // "Visitas"
    auto *v = new QVBoxLayout(visitas);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), visitas);
    auto *f = new QHBoxLayout(filtro);
    // The position of the items matters, not their text: selecionarVisitas takes index 1 as
    // realised, and podeRealizarVisita allows a visit only on index 0. Reordering or inserting
    // items changes both. ComboSitV2 on the other tab follows the same rule.
    ComboSitV = CriarComboNomeado(filtro, "ComboSitV", {"Pendentes", "Realizadas"}, 0);
    Dti = Data(filtro, "Dti");
    Dtf = Data(filtro, "Dtf");
    Edit15 = CriarEditNomeado(filtro, QStringLiteral("Edit15"), 9);
    Edit15->setValidator(digitosVirgula);
    bbCid = BotaoLista(filtro, QStringLiteral("bbCid"));
    EditCidDes = EditSomenteLeitura(filtro, QStringLiteral("EditCidDes"));
    EditUFDes = EditSomenteLeitura(filtro, QStringLiteral("EditUFDes"));
    EditUFDes->setMaximumWidth(40);
    EditFAVCod = CriarEditNomeado(filtro, QStringLiteral("EditFAVCod"), 9);
    EditFAVCod->setValidator(digitosVirgula);
    bbFAV = BotaoLista(filtro, QStringLiteral("bbFAV"));
    EditFAVDes = EditSomenteLeitura(filtro, QStringLiteral("EditFAVDes"));
    EditFCGCod = CriarEditNomeado(filtro, QStringLiteral("EditFCGCod"), 9);
    EditFCGCod->setValidator(digitosVirgula);
    bbFCG = BotaoLista(filtro, QStringLiteral("bbFCG"));
    EditFCGDes = EditSomenteLeitura(filtro, QStringLiteral("EditFCGDes"));
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), filtro);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    for (QWidget *w : std::initializer_list<QWidget *>{ComboSitV, new QLabel(QStringLiteral("Período"), filtro), Dti, Dtf,
                                                       new QLabel(QStringLiteral("Cidade"), filtro), Edit15, bbCid, EditCidDes, EditUFDes,
                                                       new QLabel(QStringLiteral("Área de Venda"), filtro), EditFAVCod, bbFAV, EditFAVDes,
                                                       new QLabel(QStringLiteral("Grupo"), filtro), EditFCGCod, bbFCG, EditFCGDes, bbSelecionar})
        f->addWidget(w);
    v->addWidget(filtro);
    // Realizar Visita also reads "visitas_nat" and "cliente" from the set by name, and
    // "visitas_cod", which neither grid shows. The queries of both tabs must return these three
    // even if a column is taken out of the grid.
    const QList<TColunaGrade> agenda = {Coluna("data_agendamento", "Data Agendamento"), Coluna("cliente", "Cliente"), Coluna("razao", "Razao"),
                                        Coluna("visitas_nat", "Natureza"), Coluna("tipo", "Tipo"), Coluna("visitas_dlan", "Lançamento"),
                                        Coluna("visitas_data_realizacao", "Data da Realização"), Coluna("vendedor_realizou", "Vendedor Realizou"),
                                        Coluna("visitas_cod_pedido", "Pedido de Venda"), Coluna("obs", "Obs."), Coluna("tentativa", "Tentativa")};
    DBGridVisitas = new QTableView(visitas);
    DBGridVisitas->setObjectName(QStringLiteral("DBGridVisitas"));
    VincularGrade(DBGridVisitas, m_dsVisitas.get(), agenda);
    v->addWidget(DBGridVisitas, 1);
    stVisita = new QLabel(visitas);
    stVisita->setObjectName(QStringLiteral("stVisita"));
    v->addWidget(stVisita);

    // "Prospect - Retorno"
    auto *p = new QVBoxLayout(prospect);
    auto *filtro2 = new QGroupBox(QStringLiteral("Filtro"), prospect);
    auto *f2 = new QHBoxLayout(filtro2);
    ComboVendedor = CriarComboNomeado(filtro2, "ComboVendedor", {}, -1);
    ComboSitV2 = CriarComboNomeado(filtro2, "ComboSitV2", {"Pendentes", "Realizadas"}, 0);
    // The index of this combo is cast straight to DataProspectApoio, so the items must stay in the
    // order of that type's values.
    ComboData = CriarComboNomeado(filtro2, "ComboData", {"Dt. Lançamento", "Dt. Agendamento", "Dt. Realização"}, 0);
    DateTimePicker1 = Data(filtro2, "DateTimePicker1");
    DateTimePicker2 = Data(filtro2, "DateTimePicker2");
    Edit12 = CriarEditNomeado(filtro2, QStringLiteral("Edit12"), 9);
    Edit12->setValidator(digitosVirgula);
    bbCid2 = BotaoLista(filtro2, QStringLiteral("bbCid2"));
    EditCidadeDes = EditSomenteLeitura(filtro2, QStringLiteral("EditCidadeDes"));
    EditUF = EditSomenteLeitura(filtro2, QStringLiteral("EditUF"));
    EditUF->setMaximumWidth(40);
    bbselecionar2 = new QPushButton(QStringLiteral("&Selecionar"), filtro2);
    bbselecionar2->setObjectName(QStringLiteral("bbselecionar2"));
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Vendedor"), filtro2), ComboVendedor, ComboSitV2, ComboData,
                                                       DateTimePicker1, DateTimePicker2, new QLabel(QStringLiteral("Cidade"), filtro2), Edit12, bbCid2,
                                                       EditCidadeDes, EditUF, bbselecionar2})
        f2->addWidget(w);
    p->addWidget(filtro2);
    DBGrid9 = new QTableView(prospect);
    DBGrid9->setObjectName(QStringLiteral("DBGrid9"));
    VincularGrade(DBGrid9, m_dsProspect.get(),
                  {Coluna("visitas_dlan", "Lançamento"), Coluna("data_agendamento", "Data Agendamento"), Coluna("visitas_nat", "Natureza"), Coluna("tipo", "Tipo"),
                   Coluna("cliente", "Cliente"), Coluna("razao", "Razao"), Coluna("qtdev", "Qtde Visitas"), Coluna("vendedor", "Vendedor"),
                   Coluna("visitas_data_realizacao", "Dt. Realização"), Coluna("vendedor_realizou", "Vendedor_Realizou"), Coluna("obs", "Obs."),
                   Coluna("tentativa", "Tentativa")});
    p->addWidget(DBGrid9, 1);
    stProspect = new QLabel(prospect);
    stProspect->setObjectName(QStringLiteral("stProspect"));
    p->addWidget(stProspect);

    // Both grids behave alike: read-only, whole rows selected, a search on the header click and
    // the visit popup on the right click. The handlers capture their own grid, so one piece of
    // code serves the two lists.
    for (QTableView *g : {DBGridVisitas, DBGrid9}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->verticalHeader()->hide();
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // A click on a column title searches that column instead of sorting it. As in the other
        // connections below, the work runs inside ExecutarTratandoExcecao because an exception
        // must not leave a slot and pass through Qt's event loop.
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int coluna) {
            ExecutarTratandoExcecao([this, g, coluna] { buscaTitulo(g, coluna); });
        });
        // For a scrolling view the position of this signal is relative to the viewport, not to the
        // widget. Mapping it from the grid itself would shift the menu by the height of the
        // header. PopupVisita is created only after this loop, which works because the member is
        // read when the click happens.
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint &pos) {
            if (!podeRealizarVisita()) return;
            PopupVisita->exec(g->viewport()->mapToGlobal(pos));
        });
    }
    // One menu serves both grids and keeps no note of which one opened it; bbRealizarVisitaClick
    // finds the list from the current tab.
    PopupVisita = new QMenu(this);
    PopupVisita->setObjectName(QStringLiteral("PopupVisita"));
    acRealizarVisita = PopupVisita->addAction(QStringLiteral("Realizar Visita"));
    acRealizarVisita->setObjectName(QStringLiteral("RealizarVisita"));

    // the lookups of the filters
    VincularLookupCodigo(Edit15, bbCid, LookupsApoio::MunicipioDescricao, LookupsApoio::MunicipioLista, {EditCidDes, EditUFDes});
    VincularLookupCodigo(Edit12, bbCid2, LookupsApoio::MunicipioDescricao, LookupsApoio::MunicipioLista, {EditCidadeDes, EditUF});
    // the areas and groups of the logged representative's customers
    VincularLookupCodigo(EditFAVCod, bbFAV, LookupsApoio::AreaDescricao, LookupsApoio::AreaLista, {EditFAVDes})
        ->ParametrosAdicionais = {ParceiroUsuarioLogado};
    VincularLookupCodigo(EditFCGCod, bbFCG, LookupsApoio::GrupoDescricao, LookupsApoio::GrupoLista, {EditFCGDes})
        ->ParametrosAdicionais = {ParceiroUsuarioLogado};

    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { selecionarVisitas(); }); });
    connect(bbselecionar2, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { selecionarProspects(); }); });
    connect(acRealizarVisita, &QAction::triggered, this, [this] { ExecutarTratandoExcecao([this] { bbRealizarVisitaClick(); }); });
}

void TFrmApoio::carregarAgenda()
{
    // the filters of the window's creation: the server's date, the operator's own seller item
    if (Dti->date() < QDate(2000, 1, 1)) {
        const QDate hoje = DataHoraServidor().date();
        for (QDateEdit *d : {Dti, Dtf, DateTimePicker1, DateTimePicker2}) d->setDate(hoje);
        ComboVendedor->clear();
        ComboVendedor->addItem(QString());
        auto q = AbrirConsulta(QStringLiteral("Select rcaparcod,pardes from rca join par on rcaparcod=parcod and parsit<>'I' order by pardes"));
        for (; !q->eof(); q->proximo()) {
            ComboVendedor->addItem(AlinharTexto(QString::number(q->inteiro(QStringLiteral("rcaparcod"))), 10, QStringLiteral("e"), false)
                                   + QStringLiteral("  ") + AlinharTexto(q->texto(QStringLiteral("pardes")).trimmed(), 60, QStringLiteral("e"), false));
            if (q->inteiro(QStringLiteral("rcaparcod")) == ParceiroUsuarioLogado) ComboVendedor->setCurrentIndex(ComboVendedor->count() - 1);
        }
    }
    // Both lists run again on each call, whichever tab is showing, with the filters as they stand
    // in the controls.
    selecionarVisitas();
    selecionarProspects();
}

// Copies the controls into a filter, lets MontarAgendaApoio turn it into SQL with its parameters,
// and opens the result in the set behind the grid. The operator is taken from the session and not
// from a control, unlike the prospects tab, where the seller is picked in a combo.
void TFrmApoio::selecionarVisitas()
{
    TFiltroAgendaApoio f;
    f.realizadas = ComboSitV->currentIndex() == 1;
    f.inicio = Dti->date();
    f.fim = Dtf->date();
    // The field accepts commas, but only the part before the first one counts: "12,15" filters by
    // city 12. The code is cut to nine digits, so the largest, 999999999, still fits an int.
    f.cidade = CodigoFiltro(Edit15);
    f.area = CodigoFiltro(EditFAVCod);
    f.grupo = CodigoFiltro(EditFCGCod);
    f.operador = ParceiroUsuarioLogado;
    Abrir(*m_qVisitas, MontarAgendaApoio(f));
    // The count is written in the Brazilian format whatever the workstation's locale: 1234 shows
    // as "1.234".
    stVisita->setText(QStringLiteral("Total de visitas: ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_qVisitas->quantidadeRegistros()));
    m_prospectSelecionado = false;
}

void TFrmApoio::selecionarProspects()
{
    TFiltroProspectApoio f;
    f.realizadas = ComboSitV2->currentIndex() == 1;
    // The seller's code is taken out of the item's own text, since the items are added without any
    // data attached. A text that gives no number becomes 0.
    f.vendedor = CodigoDoTexto(ComboVendedor->currentText()).toInt();
    // With no item selected the combo's index is -1, which would be cast to a value outside the
    // list; it is raised to 0, "Dt. Lançamento".
    f.data = static_cast<DataProspectApoio>(std::max(0, ComboData->currentIndex()));
    f.inicio = DateTimePicker1->date();
    f.fim = DateTimePicker2->date();
    f.cidade = CodigoFiltro(Edit12);
    Abrir(*m_qProspect, MontarProspectApoio(f));
    stProspect->setText(QStringLiteral("Total de visitas: ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_qProspect->quantidadeRegistros()));
}

// Used twice, before the popup opens and again when its action runs. A visit can start only while
// navigating, because it opens a new service call and would otherwise collide with one being
// typed.
bool TFrmApoio::podeRealizarVisita() const
{
    if (m_estado != Estado::Navegando) return false;
    // Tab 3 is "Prospect - Retorno" and has its own status combo. Any other tab is judged by the
    // combo of "Visitas". Index 0 is "Pendentes" in both.
    if (PageControlPV->currentIndex() == 3) return ComboSitV2->currentIndex() == 0;
    return ComboSitV->currentIndex() == 0;
}

// Turns the chosen agenda row into a new service call: checks, reading of the row, opening of the
// call, then customer and comments. Everything that can refuse comes before tbNovoClick, so a
// refusal leaves the window as it was.
void TFrmApoio::bbRealizarVisitaClick()
{
    if (!podeRealizarVisita()) return;
    TDataSet &ds = PageControlPV->currentIndex() == 3 ? *m_qProspect : *m_qVisitas;
    if (!ds.ativo() || ds.vazio()) return;
    const QModelIndex atual = (PageControlPV->currentIndex() == 3 ? DBGrid9 : DBGridVisitas)->currentIndex();
    // The fields are read from the set's current record, so the set is first moved to the grid's
    // row; grid rows and set positions are the same numbers. With no current row the set stays on
    // the record it already had.
    if (atual.isValid()) ds.irParaPosicao(atual.row());
    // Only an external visit asks for confirmation. Any answer other than Yes, closing the
    // question included, gives up.
    if (VisitaExternaApoio(ds.campo(QStringLiteral("visitas_nat")).texto())
        && MostrarMensagem(QStringLiteral("Este atendimento é externo! Deseja realmente realizar esta visita?"), tmConfirmacao) != mrYes)
        return;
    // Both codes are kept in locals before the new call opens, so the steps below do not depend on
    // where the set stands by then.
    const int visita = ds.campo(QStringLiteral("visitas_cod")).inteiro();
    const int cliente = ds.campo(QStringLiteral("cliente")).inteiro();
    tbNovoClick();
    // tbNovoClick returns nothing, so its success is read from the state. If the window did not go
    // into insertion, no visit is tied to it and no customer is chosen.
    if (m_estado != Estado::Inserindo) return;
    m_visita = visita;
    escolherCliente(cliente);
    PageControlPV->setCurrentIndex(0);
    PageControlCli->setCurrentIndex(0);
    abrirComentariosAtuais();
    atualizarBotoesCliente();
}

// Reloads the visits of the customer in m_pedido, which must already hold the right code. The SQL
// is not touched here; only its parameter 0 changes, with the query closed.
void TFrmApoio::carregarVisitasCliente()
{
    m_queryVisita->fechar();
    m_queryVisita->definirParametro(0, m_pedido.cliente);
    m_queryVisita->abrir();
    // With no visits, the after-scroll handler is called by hand, if one is set, so that what it
    // does for the current visit is also done for a customer who has none.
    if (m_queryVisita->vazio() && m_queryVisita->aposRolar) m_queryVisita->aposRolar(*m_queryVisita);
}

// Finds the first row, from the top, whose text in the clicked column begins with what was typed,
// ignoring case: "cam" finds "CAMPINAS" but not "NOVA CAMPINAS". Repeating the same search gives
// the same row, as it does not continue from the current one.
void TFrmApoio::buscaTitulo(QTableView *grade, int coluna)
{
    auto *modelo = qobject_cast<TModeloDataSet *>(grade->model());
    if (!modelo || !modelo->fonte() || !modelo->fonte()->dataSet()) return;
    const QString titulo = modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    bool ok = false;
    const QString valor = QInputDialog::getText(this, QStringLiteral("Busca de Cliente"), QStringLiteral("Informe (o/a) ") + titulo + QStringLiteral("."),
                                                QLineEdit::Normal, QString(), &ok);
    // Only Cancel stops here. An empty text confirmed with OK goes on, and since every text begins
    // with an empty one, it selects the first row.
    if (!ok) return;
    for (int r = 0; r < modelo->rowCount(); ++r) {
        // The comparison uses the text as displayed, so a date or a number has to be typed the way
        // the grid shows it.
        if (modelo->data(modelo->index(r, coluna), Qt::DisplayRole).toString().startsWith(valor, Qt::CaseInsensitive)) {
            grade->selectRow(r);
            // Selecting the row moves the grid; the set is moved as well, so that code reading its
            // current record gets the row that was found.
            modelo->fonte()->dataSet()->irParaPosicao(r);
            return;
        }
    }
    MostrarMensagem(QStringLiteral("Registro não encontrado."), tmInformacao);
}
