/*
 * Lists message recipients of the ticked kinds in a grid and hands the marked ones back to the
 * caller. Selecionar has to open the query before there is anything to mark. Marks live in the
 * dataset's "check" field as "X" or a blank, and definirMarca writes them. Incluir walks the
 * records, gathers names and codes into two matching lists and accepts the dialog, after which the
 * caller reads them.
 */
#include "shell/FormMensagemPara.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/DataSet.h"
#include "framework/crud/EventosForm.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormAguarde.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/GridCustomizado.h"
#include "shell/MensagensInternas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int TopicoAjudaMensagemPara = 50;

// Serves both the first binding and the retitling in MarcarTodos, so fields and widths stay the
// same when the mark in the title changes. An empty mark becomes a single space.
QList<TColunaGrade> colunas(const QString &marca)
{
    return {{QStringLiteral("check"), marca.isEmpty() ? QStringLiteral(" ") : marca, 20},
            {QStringLiteral("tipo"), QStringLiteral("Tipo"), 40},
            {QStringLiteral("parfan"), QStringLiteral("Nome"), 300}};
}

} // namespace

TFormMensagemPara::TFormMensagemPara(QWidget *pai) : QDialog(pai), m_query(std::make_unique<TDataSet>(SqlDestinatarios()))
{
    setObjectName(QStringLiteral("FormMensagemPara"));
    setWindowTitle(QStringLiteral("Destinatários"));
    setModal(true);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // The order is fixed: Selecionar reads these items by position, 0, 1 and 2, and passes them in
    // that order as parameters.
    for (const char *tipo : {"Supervisor", "Vendedor", "Outros"}) {
        auto *item = new QListWidgetItem(QString::fromLatin1(tipo), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CheckListBox1->setMaximumHeight(70);
    BotaoSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    BotaoSelecionar->setObjectName(QStringLiteral("BotaoSelecionar"));
    BotaoIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    BotaoIncluir->setObjectName(QStringLiteral("BotaoIncluir"));
    // Inside a QDialog, push buttons are auto-default, and Enter could press one of them while the
    // user works in the grid.
    BotaoIncluir->setAutoDefault(false);
    BotaoSelecionar->setAutoDefault(false);

    m_query->nome = QStringLiteral("QueryDestinatarios");
    m_fonte = new TFonteDados(m_query.get(), this);
    m_fonte->definirAutoEdicao(false);
    GradeDestinatarios = new QTableView(this);
    GradeDestinatarios->setObjectName(QStringLiteral("GradeDestinatarios"));
    GradeDestinatarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeDestinatarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    VincularGrade(GradeDestinatarios, m_fonte, colunas(QString()));

    auto *topo = new QHBoxLayout;
    topo->addWidget(CheckListBox1, 1);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(BotaoSelecionar);
    botoes->addWidget(BotaoIncluir);
    botoes->addStretch();
    topo->addLayout(botoes);
    auto *l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(GradeDestinatarios, 1);
    resize(420, 400);

    connect(BotaoSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(BotaoIncluir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Incluir(); }); });
    connect(GradeDestinatarios, &QTableView::doubleClicked, this, [this] { ExecutarTratandoExcecao([this] { MarcarAtual(); }); });
    // Only the title of the first column, the mark, acts on a click.
    connect(GradeDestinatarios->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int secao) {
        if (secao == 0) ExecutarTratandoExcecao([this] { MarcarTodos(); });
    });
    // Space flips the current addressee once as the double click does
    TGridCustomizado::DaGrade(GradeDestinatarios)->DefinirColunaMarcacao(0, [this](int) { ExecutarTratandoExcecao([this] { MarcarAtual(); }); },
                                                                         [this] { ExecutarTratandoExcecao([this] { MarcarTodos(); }); });
}

// Defined here because the header only declares TDataSet, and the unique_ptr needs the full type
// to delete it.
TFormMensagemPara::~TFormMensagemPara() = default;

void TFormMensagemPara::Selecionar()
{
    auto marcado = [this](int i) { return CheckListBox1->item(i)->checkState() == Qt::Checked; };
    // The query is closed first, so the new parameters apply to a fresh reading and a second
    // selection replaces the list.
    m_query->fechar();
    m_query->definirParametros(ParametrosDestinatarios(marcado(0), marcado(1), marcado(2)));
    m_query->abrir();
}

// Writes the mark on the current record. The caller must make sure that the dataset is open and
// stands on a record; each mark is one complete edit and post.
void TFormMensagemPara::definirMarca(const QString &marca)
{
    m_query->editar();
    m_query->campo(QStringLiteral("check")).definirValor(marca);
    m_query->gravar();
}

void TFormMensagemPara::MarcarAtual()
{
    if (!m_query->ativo() || m_query->vazio()) return;
    // Whatever is not exactly "X" counts as unmarked, so a field without a value becomes "X" on
    // the first toggle and a space on the second.
    definirMarca(m_query->campo(QStringLiteral("check")).texto() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X"));
}

// The title decides the new mark, not the rows. With a blank title and one of three rows marked by
// hand, the first call marks all three and the next one blanks all three.
void TFormMensagemPara::MarcarTodos()
{
    if (!m_query->ativo()) return;
    m_marcaTitulo = m_marcaTitulo == QLatin1String("X") ? QString() : QStringLiteral("X");
    MostrarAguarde(agProcessando);
    const qint64 atual = m_query->marcador();
    // Controls stay disabled during the walk so the grid does not follow each record. The position
    // is restored before they are enabled again.
    m_query->desabilitarControles();
    try {
        for (m_query->primeiro(); !m_query->eof(); m_query->proximo())
            definirMarca(m_marcaTitulo.isEmpty() ? QStringLiteral(" ") : m_marcaTitulo);
        m_query->irParaMarcador(atual);
    } catch (...) {
        // The controls and the wait window must be released on failure too; the exception then
        // goes on to the caller's handling.
        m_query->habilitarControles();
        FecharAguarde();
        throw;
    }
    m_query->habilitarControles();
    FecharAguarde();
    // The title is rebuilt last, once the rows carry the mark it announces.
    if (auto *modelo = qobject_cast<TModeloDataSet *>(GradeDestinatarios->model())) modelo->definirColunas(colunas(m_marcaTitulo));
}

void TFormMensagemPara::Incluir()
{
    // a list never selected raises the dataset's closed-dataset error: nobody is taken
    const qint64 atual = m_query->ativo() ? m_query->marcador() : 0;
    // Gathered in locals and stored in the members only after the whole walk, so an error halfway
    // leaves no partial choice.
    QStringList nomes;
    QList<int> codigos;
    m_query->desabilitarControles();
    try {
        for (m_query->primeiro(); !m_query->eof(); m_query->proximo()) {
            if (m_query->campo(QStringLiteral("check")).texto() != QLatin1String("X")) continue;
            // Name and code are added in the same pass, so position i of one list belongs to
            // position i of the other. Rows that are not marked add to neither.
            nomes << m_query->campo(QStringLiteral("parfan")).texto().trimmed();
            codigos << m_query->campo(QStringLiteral("destcod")).inteiro();
        }
        m_query->irParaMarcador(atual);
    } catch (...) {
        m_query->habilitarControles();
        throw;
    }
    m_query->habilitarControles();
    m_nomes = nomes;
    m_codigos = codigos;
    // Accepts even when no row was marked; the caller then receives two empty lists.
    accept();
}

void TFormMensagemPara::keyPressEvent(QKeyEvent *evento)
{
    TratarTeclasForm(nullptr, evento->key(), TopicoAjudaMensagemPara, this, nullptr);
    if (evento->key() == Qt::Key_Escape) return;   // already closed
    QDialog::keyPressEvent(evento);
}
