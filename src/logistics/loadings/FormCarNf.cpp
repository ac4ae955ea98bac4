/*
 * Builds the window that assembles a loading from issued invoices and drives it through three
 * states: browsing, inserting and editing. m_estado and m_carcod decide what SelecionarNotas
 * lists, which buttons atualizarBotoes enables and whether marks can change, so both are set
 * before it is called. The listed rows live in m_notas, and the grid is a picture of that list
 * with row and index equal. Marks and orders typed in the grid go back to m_notas, which
 * tbGravarClick hands over whole to be saved. After a save, or when the user gives up, the loading
 * is read again from the database through AbrirCarregamento.
 */
#include "logistics/loadings/FormCarNf.h"

#include "logistics/loadings/ListasLogistica.h"

#include "framework/core/Excecao.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/forms/Ajuda.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/output/FormImpressoras.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/FormBuscaNotasCar.h"
#include "logistics/loadings/NumeracaoCarregamento.h"
#include "logistics/maps/MapaDesenhado.h"
#include "logistics/maps/MapaSeparacao.h"
#include "sales/invoicing/FormImprRom.h"
#include "sales/invoicing/FormFat.h"
#include "shell/DespachoRotinas.h"

#include <QKeyEvent>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Shown in the rows that are marked and also in the title of the mark column, where MarcarTodos
// reads it back to know whether the next click marks or unmarks.
const QString kMarcaCarNf = QStringLiteral("X");
// The order here must match both the header labels in the constructor and the texts built in
// preencherGrade, because both are placed by position. cnTotal is the number of columns, 14, and
// stays last.
enum ColunaCarNf { cnMarca, cnOrdem, cnNumero, cnSerie, cnCliente, cnDescricao, cnFantasia, cnEndereco, cnEmissao, cnOpnf, cnTipo, cnValor,
                   cnMunicipio, cnUF, cnTotal };

QLabel *rotuloCarNf(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// An empty or non-numeric box gives 0, which the callers here treat as "no code": descrever clears
// the label, and the municipality filter gets 0.
int codigoCarNf(const QLineEdit *e) { return e->text().trimmed().toInt(); }
} // namespace

// The widgets come first, then the signals, and the first listing last. Several buttons are looked
// up by object name, so a name changed in the bar must change in the connections and in
// atualizarBotoes too.
TFormCarNf::TFormCarNf(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCarNf"));
    setWindowTitle(QStringLiteral("Montagem de Carregamento [v18.03.12.01]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoBuscar,
                                           {"tbImprRom", "&Romaneio", "Abre os romaneios de entrega"},
                                           {"tbImprimir", "&Mapa", "Imprime o mapa de separação"}, BotaoAjuda,
                                           {"tbFaturarCarregamento", "Faturar Carregamento", "Abre o faturamento de carregamentos"}, BotaoSair}));
    LigarBotaoAjuda(this);
    auto *f = new QFormLayout;
    EditCarregamento = CriarEditNomeado(this, QStringLiteral("EditCarregamento"));
    LabelNumero = rotuloCarNf(this, "LabelNumero");
    LabelStatus = rotuloCarNf(this, "LabelStatus");
    auto *linhaCar = new QHBoxLayout;
    linhaCar->addWidget(EditCarregamento);
    linhaCar->addWidget(new QLabel(QStringLiteral("Número"), this));
    linhaCar->addWidget(LabelNumero);
    linhaCar->addWidget(new QLabel(QStringLiteral("Status"), this));
    linhaCar->addWidget(LabelStatus);
    f->addRow(QStringLiteral("Carregamento"), linhaCar);
    // Makes one row of code box, optional list button and description label. The pointers come in
    // by reference, so the members themselves are filled. The button's name is derived from the
    // box's: "EditVeiculo" loses its first 4 letters and becomes "bbVeiculo".
    const auto linhaCodigo = [&](QLineEdit *&codigo, QLabel *&descricao, const char *nomeCodigo, const char *nomeDescricao, const QString &rotulo,
                                 std::function<QString()> lista) {
        codigo = CriarEditNomeado(this, QString::fromLatin1(nomeCodigo));
        codigo->setMaximumWidth(90);
        descricao = rotuloCarNf(this, nomeDescricao);
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        if (lista) h->addWidget(BotaoListaCodigo(this, codigo, QStringLiteral("bb") + QString::fromLatin1(nomeCodigo).mid(4), lista));
        h->addWidget(descricao, 1);
        f->addRow(rotulo, h);
    };
    linhaCodigo(EditVeiculo, LabelVeiculo, "EditVeiculo", "LabelVeiculo", QStringLiteral("Veículo"), SQLListaVeiculo);
    linhaCodigo(EditTransportadora, LabelTransportadora, "EditTransportadora", "LabelTransportadora", QStringLiteral("Transportadora"),
                SQLListaTransportadora);
    linhaCodigo(EditMotorista, LabelMotorista, "EditMotorista", "LabelMotorista", QStringLiteral("Motorista"), SQLListaMotorista);
    // The starting date comes from the database clock, not from the workstation, as it does again
    // in tbNovoClick.
    DtIDataCar = new QDateTimeEdit(SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime(), this);
    DtIDataCar->setObjectName(QStringLiteral("DtIDataCar"));
    DtIDataCar->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    f->addRow(QStringLiteral("Data do Carregamento"), DtIDataCar);
    EditUF = CriarEditNomeado(this, QStringLiteral("EditUF"));
    EditUF->setMaxLength(2);
    EditUF->setMaximumWidth(40);
    EditMunCod = CriarEditNomeado(this, QStringLiteral("EditMunCod"));
    EditMunCod->setMaximumWidth(90);
    LabelMunicipio = rotuloCarNf(this, "LabelMunicipio");
    bbSelNF = new QPushButton(QStringLiteral("Selecionar Notas"), this);
    bbSelNF->setObjectName(QStringLiteral("bbSelNF"));
    bbSelAb = new QPushButton(QStringLiteral("Outras Notas"), this);
    bbSelAb->setObjectName(QStringLiteral("bbSelAb"));
    auto *linhaMun = new QHBoxLayout;
    linhaMun->addWidget(new QLabel(QStringLiteral("UF"), this));
    linhaMun->addWidget(EditUF);
    linhaMun->addWidget(EditMunCod);
    // the municipalities of the typed state, or of every state
    linhaMun->addWidget(BotaoListaCodigo(
        this, EditMunCod, QStringLiteral("bbMunCod"), [this] { return SQLListaMunicipio(!EditUF->text().trimmed().isEmpty()); },
        [this] { return EditUF->text().trimmed().isEmpty() ? QVariantList{} : QVariantList{EditUF->text().trimmed().toUpper()}; }));
    linhaMun->addWidget(LabelMunicipio, 1);
    linhaMun->addWidget(bbSelNF);
    linhaMun->addWidget(bbSelAb);
    f->addRow(QStringLiteral("Município"), linhaMun);
    v->addLayout(f);
    GradeNotas = new QTableWidget(0, cnTotal, this);
    GradeNotas->setObjectName(QStringLiteral("GradeNotas"));
    GradeNotas->setHorizontalHeaderLabels({QString(), QStringLiteral("Ordem"), QStringLiteral("número"), QStringLiteral("série"),
                                           QStringLiteral("cliente"), QStringLiteral("descrição"), QStringLiteral("Fantasia"),
                                           QStringLiteral("Endereço"), QStringLiteral("Dt. Emi"), QStringLiteral("Opnf"), QStringLiteral("."),
                                           QStringLiteral("Valor"), QStringLiteral("Município"), QStringLiteral("UF")});
    GradeNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(GradeNotas, 1);
    LabelTotais = rotuloCarNf(this, "LabelTotais");
    v->addWidget(LabelTotais);
    resize(1100, 680);

    LigarBotoesBarra(this, {{"tbNovo", &TFormCarNf::tbNovoClick}, {"tbAlterar", &TFormCarNf::tbAlterarClick},
                            {"tbImprRom", &TFormCarNf::tbImprRomClick}, {"tbFaturarCarregamento", &TFormCarNf::tbFaturarCarregamentoClick}});
    // tbGravarClick and tbImprimirClick let exceptions out, so the buttons call them inside the
    // handler that treats them. closeEvent calls the save directly and has its own catch.
    connect(BotaoBarra(this, QStringLiteral("tbGravar")), &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbGravarClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbImprimir")), &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // invoicing opens its own routine, under its own key
    declararSemGravacao(BotaoBarra(this, QStringLiteral("tbFaturarCarregamento")));
    connect(EditCarregamento, &QLineEdit::returnPressed, this, [this] { AbrirDigitado(); });
    connect(bbSelNF, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { SelecionarNotas(); }); });
    connect(bbSelAb, &QPushButton::clicked, this, [this] { bbSelAbClick(); });
    // A double click on the order column must be left to the cell editor, so it does not toggle
    // the mark there.
    connect(GradeNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        if (coluna != cnOrdem) AlternarMarca(linha);
    });
    // The title of the mark column works as a "mark all" switch; the other titles open a search in
    // their column.
    connect(GradeNotas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == cnMarca) MarcarTodos();
        else BuscarNaColunaTabela(GradeNotas, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    // Copies an order typed by the user into m_notas, the list that is saved. Text that is not a
    // number becomes 0. Changes in other columns, such as the mark text set by AlternarMarca, also
    // arrive here and are ignored.
    connect(GradeNotas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (coluna == cnOrdem && linha < m_notas.size()) m_notas[linha].ordem = GradeNotas->item(linha, coluna)->text().trimmed().toInt();
    });
    connect(EditVeiculo, &QLineEdit::editingFinished, this, [this] {
        descrever(EditVeiculo, LabelVeiculo, QStringLiteral("select veides || '  Capacidade: ' || coalesce(vei_capacidade, 0) || '  Volume Total: '"
                                                            " || coalesce(vei_volume, 0) from vei where veicod = :0"));
    });
    connect(EditTransportadora, &QLineEdit::editingFinished, this, [this] {
        descrever(EditTransportadora, LabelTransportadora,
                  QStringLiteral("select pardes from forn join par on forparcod = parcod and parsit='A' and fortforcod = 'TR' and parcod = :0"));
    });
    connect(EditMotorista, &QLineEdit::editingFinished, this, [this] {
        descrever(EditMotorista, LabelMotorista, QStringLiteral("select pardes from par where parcod = :0 and parsit='A'"));
    });
    // The state box is read at this moment, so the description depends on what it holds when the
    // code box is left. With the state blank, the code alone decides; a code that is not a
    // positive number clears the label without a query.
    connect(EditMunCod, &QLineEdit::editingFinished, this, [this] {
        const QString uf = EditUF->text().trimmed().toUpper();
        bool ok = false;
        const int codigo = EditMunCod->text().trimmed().toInt(&ok);
        // a municipality of another state than the typed one is not described
        const QString des = ok && codigo > 0
            ? ValorTexto(SelecionarValor(QStringLiteral("select mundes from mun where muncod = :0 and (:1 = '' or munufsigla = :1)"),
                                         QVariantList{codigo, uf}))
            : QString();
        LabelMunicipio->setText(des.trimmed());
    });
    // Has to stay last: it reads the state and municipality boxes, fills the grid and the totals
    // label and sets the buttons, so all of them must exist by now.
    SelecionarNotas();
}

// The query must take the code as its only parameter and return the description in its first
// column. A code of 0 or less clears the label without going to the database.
void TFormCarNf::descrever(QLineEdit *codigo, QLabel *descricao, const QString &sql)
{
    const int c = codigoCarNf(codigo);
    descricao->setText(c > 0 ? ValorTexto(SelecionarValor(sql, c)).trimmed() : QString());
}

// Must run after each change of m_estado or m_carcod; SelecionarNotas does it at its end.
// Altering, the manifest and the map need a loading shown and no edit in progress, so at the
// start, with m_carcod at 0, those three are off.
void TFormCarNf::atualizarBotoes()
{
    const bool editando = m_estado != Estado::Navegando;
    const bool navegandoCarregamento = !editando && m_carcod > 0;
    // The company's setting is read again on each call. With 'S' the map button stays off even
    // when a loading is shown.
    const bool mapaPorPedido =
        ValorTexto(SelecionarValor(QStringLiteral("select confmappv from conf where confempparcod = :0"), EmpresaAtual)).trimmed() == QLatin1String("S");
    BotaoBarra(this, QStringLiteral("tbNovo"))->setEnabled(!editando);
    BotaoBarra(this, QStringLiteral("tbAlterar"))->setEnabled(navegandoCarregamento);
    BotaoBarra(this, QStringLiteral("tbGravar"))->setEnabled(editando);
    BotaoBarra(this, QStringLiteral("tbBuscar"))->setEnabled(!editando);
    BotaoBarra(this, QStringLiteral("tbImprRom"))->setEnabled(navegandoCarregamento);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(navegandoCarregamento && !mapaPorPedido);
    BotaoBarra(this, QStringLiteral("tbFaturarCarregamento"))->setEnabled(!editando);
    BotaoBarra(this, QStringLiteral("tbSair"))->setEnabled(!editando);
    bbSelAb->setEnabled(editando);
    for (QLineEdit *e : {EditVeiculo, EditTransportadora, EditMotorista}) e->setReadOnly(!editando);
    // The date can be typed for a new loading only; while editing an existing one it stays locked,
    // unlike the vehicle, carrier and driver.
    DtIDataCar->setEnabled(m_estado == Estado::Inserindo);
}

// m_carcod goes to 0 before the listing, since SelecionarNotas passes it to the filter. It also
// makes Desistir end in an empty window instead of reopening the loading shown before.
void TFormCarNf::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_estado = Estado::Inserindo;
    m_carcod = 0;
    for (QLineEdit *e : {EditCarregamento, EditVeiculo, EditTransportadora, EditMotorista}) e->clear();
    for (QLabel *l : {LabelVeiculo, LabelTransportadora, LabelMotorista, LabelNumero}) l->clear();
    LabelStatus->setText(QStringLiteral("FT"));
    DtIDataCar->setDateTime(SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime());
    SelecionarNotas();
}

// Keeps m_carcod, so the list then brings the loading's own invoices together with the free ones,
// and Desistir can reopen the same loading.
void TFormCarNf::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_carcod <= 0) return;
    m_estado = Estado::Editando;
    SelecionarNotas();
}

// Replaces m_notas with a new query and redraws everything that depends on it. The state picks the
// rows: browsing lists the loading's invoices only, inserting the free ones only, editing both.
// The state and municipality boxes narrow the query in every state.
void TFormCarNf::SelecionarNotas()
{
    TFiltroNotasCar filtro;
    filtro.empresa = EmpresaAtual;
    filtro.carcod = m_carcod;
    filtro.membros = m_estado != Estado::Inserindo;
    filtro.livres = m_estado != Estado::Navegando;
    filtro.municipio = codigoCarNf(EditMunCod);
    filtro.uf = EditUF->text();
    m_notas = ListarNotasCarregamento(filtro);
    preencherGrade();
    atualizarBotoes();
}

// Redraws the whole grid from m_notas, so row l of the grid is item l of the list. AlternarMarca
// and the cellChanged handler rely on that.
void TFormCarNf::preencherGrade()
{
    // Without this, each setItem would fire cellChanged, and the handler would write into m_notas
    // while the grid is still being filled from it.
    const QSignalBlocker bloqueio(GradeNotas);
    const bool editando = m_estado != Estado::Navegando;
    GradeNotas->setRowCount(int(m_notas.size()));
    for (int l = 0; l < m_notas.size(); ++l) {
        const TNotaCarregamento &n = m_notas.at(l);
        // An order of 0 is shown as an empty cell, and an emptied cell is read back as 0, so the
        // two forms agree.
        const QStringList textos{n.marcada ? kMarcaCarNf : QString(), n.ordem ? QString::number(n.ordem) : QString(), QString::number(n.nfnum),
                                 n.nfserie, QString::number(n.nfparcod), n.pardes, n.parfan, n.end, n.nfdemi.toString(QStringLiteral("dd/MM/yyyy")),
                                 QString::number(n.opnfcod), n.opnftopnfcod, FormatarNumero(QStringLiteral("#,##0.00"), n.nfvc), n.mundes,
                                 n.munufsigla};
        for (int c = 0; c < cnTotal; ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            // Only the order column can be typed in, and only outside browsing. The mark changes
            // by double click, never through the cell editor.
            if (!(c == cnOrdem && editando)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // the mark and the order change only while inserting or editing: white then, info-yellow otherwise
            if (c == cnMarca || c == cnOrdem) item->setBackground(editando ? QBrush(Qt::white) : QBrush(QColor(0xFF, 0xFF, 0xE1)));
            GradeNotas->setItem(l, c, item);
        }
    }
    mostrarTotais();
}

// Sums the marked rows of m_notas, not the grid's texts, so it must be called after the marks
// change. The count is padded to five digits: 7 marked invoices appear as 00007.
void TFormCarNf::mostrarTotais()
{
    int qtde = 0;
    Decimal valor, peso, volume;
    for (const TNotaCarregamento &n : m_notas)
        if (n.marcada) {
            ++qtde;
            valor = valor + n.nfvc;
            peso = peso + n.nfpesob;
            volume = volume + n.nfvol;
        }
    LabelTotais->setText(QStringLiteral("Qtde: %1  Valor: %2  Peso: %3  Volume: %4")
                             .arg(qtde, 5, 10, QLatin1Char('0'))
                             .arg(FormatarNumero(QStringLiteral("#,##0.00"), valor), FormatarNumero(QStringLiteral("#,##0.00"), peso),
                                  FormatarNumero(QStringLiteral("#,##0.00"), volume)));
}

// Changes the list first and then only the one cell, which avoids redrawing the grid for each
// double click. The range test protects the direct indexing into m_notas and the grid.
void TFormCarNf::AlternarMarca(int linha)
{
    if (m_estado == Estado::Navegando || linha < 0 || linha >= m_notas.size()) return;
    m_notas[linha].marcada = !m_notas[linha].marcada;
    GradeNotas->item(linha, cnMarca)->setText(m_notas[linha].marcada ? kMarcaCarNf : QString());
    mostrarTotais();
}

// The column title decides, not the rows. With an empty title and 3 of 5 rows marked by hand, the
// first click marks all 5 and puts "X" in the title; the second unmarks all 5 and clears it.
void TFormCarNf::MarcarTodos()
{
    if (m_estado == Estado::Navegando) return;
    QTableWidgetItem *titulo = GradeNotas->horizontalHeaderItem(cnMarca);
    const bool marcar = titulo->text() != kMarcaCarNf;
    titulo->setText(marcar ? kMarcaCarNf : QString());
    for (TNotaCarregamento &n : m_notas) n.marcada = marcar;
    preencherGrade();
}

// Takes copies, so the caller's list keeps its own marks. The comparison is by nfcod against
// m_notas as it grows, so an invoice repeated inside the received list is also added once. Nothing
// reaches the database until the loading is saved.
void TFormCarNf::IncluirNotas(const QList<TNotaCarregamento> &notas)
{
    for (TNotaCarregamento n : notas) {
        bool listada = false;
        for (const TNotaCarregamento &m : m_notas) listada = listada || m.nfcod == n.nfcod;
        if (listada) continue;
        n.origem = TOrigemNotaCar::Outras;
        n.marcada = true;
        m_notas << n;
    }
    preencherGrade();
}

// The right asked for depends on the state: including for a new loading, altering otherwise. A
// refusal returns with the state untouched.
void TFormCarNf::tbGravarClick()
{
    if (!exigirDireito(m_estado == Estado::Inserindo ? TDireito::Incluir : TDireito::Alterar)) return;
    if (m_estado == Estado::Navegando) return;
    TDadosCarregamentoNotas d;
    // A new loading goes with code 0, and the code to open afterwards comes back in the result.
    d.carcod = m_estado == Estado::Inserindo ? 0 : m_carcod;
    d.empresa = EmpresaAtual;
    d.usuario = ParceiroUsuarioLogado;
    d.veiculo = codigoCarNf(EditVeiculo);
    d.transportadora = codigoCarNf(EditTransportadora);
    d.motorista = codigoCarNf(EditMotorista);
    d.dataCarregamento = DtIDataCar->dateTime();
    // The whole list goes, unmarked rows included, each with its mark and order.
    d.notas = m_notas;
    const TResultadoCarregamentoNotas r = TGravacaoCarregamentoNotas().gravar(d);
    // Reached only when the save did not throw. On an exception the window stays in inserting or
    // editing with the user's data, and closeEvent depends on this to know that the save failed.
    m_estado = Estado::Navegando;
    AbrirCarregamento(r.carcod);
}

// Any answer but yes leaves the edit going. An existing loading is read again from the database,
// which drops the unsaved changes. A new one, or one no longer found, ends in the empty browsing
// window.
void TFormCarNf::Desistir()
{
    if (m_estado == Estado::Navegando) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    m_estado = Estado::Navegando;
    if (m_carcod > 0 && AbrirCarregamento(m_carcod)) return;
    m_carcod = 0;
    m_notas.clear();
    SelecionarNotas();
    atualizarBotoes();
}

// Esc is consumed here during an edit, so the base class does not get it; while browsing it
// follows the base class's own handling.
void TFormCarNf::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape && m_estado != Estado::Navegando) {
        Desistir();
        return;
    }
    TFormBase::keyPressEvent(evento);
}

// Three ways out of an unfinished edit: cancel keeps the window open, yes tries to save, and the
// remaining answer closes without saving.
void TFormCarNf::closeEvent(QCloseEvent *evento)
{
    if (m_estado != Estado::Navegando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            evento->ignore();
            return;
        }
        if (r == mrYes) {
            try {
                tbGravarClick();
            } catch (const Excecao &e) {
                MostrarMensagem(e.mensagem(), tmAdvertencia);
            }
            // tbGravarClick returns nothing, so the state tells the outcome. If it is still
            // inserting or editing, the save threw or the right was refused, and closing now would
            // lose the data.
            if (m_estado != Estado::Navegando) {
                evento->ignore();
                return;
            }
        }
    }
    TFormBase::closeEvent(evento);
}

// Returns false before touching any field, so a loading that is not found leaves the window as it
// was.
bool TFormCarNf::AbrirCarregamento(int carcod)
{
    // Reuses the search dialog's query, so this opens only what that search could list, with the
    // code compared by equality. The replacement depends on the exact text "like :0" being in that
    // query.
    const auto q = AbrirConsulta(SQLBuscaCarregamentoNotas().replace(QStringLiteral("like :0"), QStringLiteral("= :0")),
                                 QVariantList{QString::number(carcod), EmpresaAtual});
    if (q->vazia()) return false;
    m_estado = Estado::Navegando;
    m_carcod = carcod;
    // The date is the earliest 'MT' row of the loading in cars. When there is none, the date box
    // keeps the value it had.
    const auto c = AbrirConsulta(QStringLiteral("select carnum, carsta, coalesce(carveicod, 0) as carveicod, coalesce(carparcod, 0) as carparcod,"
                                                " coalesce(carmotparcod, 0) as carmotparcod, (select min(carsdhi) from cars where carscarcod = carcod"
                                                " and carscarempparcod = carempparcod and carscarsta = 'MT') as carsdhi from car where carcod = :0"
                                                " and carempparcod = :1"),
                                 QVariantList{carcod, EmpresaAtual});
    EditCarregamento->setText(CodigoCarregamentoTexto(carcod));
    LabelNumero->setText(c->texto(QStringLiteral("carnum")));
    LabelStatus->setText(c->texto(QStringLiteral("carsta")).trimmed());
    // Codes that are null in the database arrive as 0 and are shown as an empty box.
    const auto codigo = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    EditVeiculo->setText(codigo(c->inteiro(QStringLiteral("carveicod"))));
    EditTransportadora->setText(codigo(c->inteiro(QStringLiteral("carparcod"))));
    EditMotorista->setText(codigo(c->inteiro(QStringLiteral("carmotparcod"))));
    if (!c->nulo(QStringLiteral("carsdhi"))) DtIDataCar->setDateTime(c->dataHora(QStringLiteral("carsdhi")));
    // setText does not emit editingFinished, so it is emitted by hand to make the handlers fill
    // the three descriptions.
    Q_EMIT EditVeiculo->editingFinished();
    Q_EMIT EditTransportadora->editingFinished();
    Q_EMIT EditMotorista->editingFinished();
    SelecionarNotas();
    return true;
}

void TFormCarNf::tbBuscarClick()
{
    if (m_estado != Estado::Navegando) return;
    // Never shown: the dialog only needs a box to write the chosen code into.
    QLineEdit escolhido;
    if (PesquisarCodigoSemFonte({&escolhido}, {}, SQLBuscaCarregamentoNotas(), false, true, true, {EmpresaAtual}))
        AbrirCarregamento(escolhido.text().toInt());
}

void TFormCarNf::AbrirDigitado()
{
    const int carcod = EditCarregamento->text().trimmed().toInt();
    if (carcod <= 0 || !AbrirCarregamento(carcod)) MostrarMensagem(QStringLiteral("Carregamento não encontrado."), tmInformacao);
}

// Prints only for a loading with invoices listed. Layout 5 has its own path over the invoices; the
// other layouts ask for a printer first.
void TFormCarNf::tbImprimirClick()
{
    if (m_carcod <= 0 || m_notas.isEmpty()) return;
    // printing from here never marks the loading or its orders mapped
    if (LayoutMapaSeparacao(EmpresaAtual) == 5) {
        ExecutarMapaSeparacaoNotas(m_carcod, SQLMapaNotasCarregamento(), QVariantList{EmpresaAtual, m_carcod});
        return;
    }
    // the chooser answers the list [port, 0, 0, copies]; cancelled, nothing at all
    const QVariant escolha = SelecionarImpressora();
    if (!escolha.isValid()) return;
    const QString impressora = escolha.toList().value(0).toString();
    if (impressora.isEmpty()) return;
    // The window is disabled while printing, so a second click cannot start another print. It is
    // enabled again on both paths, and the exception goes on to the button's handler.
    setEnabled(false);
    try {
        ImprimirMapaSeparacaoLayout0(EmpresaAtual, m_carcod, QString(), impressora, true);
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
}

void TFormCarNf::tbImprRomClick()
{
    if (m_carcod > 0) TFormImprRom::Mostrar(m_carcod);
}

// the invoicing window is raised or made whatever order windows are open: the menu's guard is
// the menu's
void TFormCarNf::tbFaturarCarregamentoClick()
{
    try {
        AbrirFaturamentoCarregamento();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// The marked rows are read while the dialog still exists, right after it is accepted; closing it
// any other way adds nothing.
void TFormCarNf::bbSelAbClick()
{
    if (m_estado == Estado::Navegando) return;
    TFormBuscaNotasCar dialogo(this);
    if (dialogo.exec() == QDialog::Accepted) IncluirNotas(dialogo.NotasMarcadas());
}
