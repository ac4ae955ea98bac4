/*
 * Shows the cash movements handed over by the caller beside the bank statement lines around their
 * date, and reconciles the marked ones with one chosen line. The constructor derives the box, the
 * kind and the reference day from the movements, and these three values steer both statement
 * queries. Selecionar opens the summary by day, and each move in it reopens the detail of that day
 * through AbrirDetalhe. The choice of line lives in m_linha and m_valorLinha and not in the grid,
 * so it outlasts a change of day. Every change of mark or line ends in Recalcular, and Conciliar
 * passes the result to TConciliacaoCaixa.
 */
#include "finance/cash/FormExtOFX.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/PinturaExtrato.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/GridCustomizado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// QPointer goes back to null by itself when the dialog is destroyed, so FormExtOFXAberta never
// returns a dangling pointer. A dialog that is closed but not yet destroyed is still returned, and
// a newly built one replaces the previous one.
QPointer<TFormExtOFX> g_formExtOfx;

// The order must match the header labels and the list of texts used to fill each row in the
// constructor; a new column has to be added in all three places.
enum ColunaTituloOfx { ctMarca, ctCodigo, ctDia, ctValor, ctTipo, ctCandidato, ctCodOfx, ctDescricao };

// Both statement datasets use this one hook. The amounts are picked by field name, so a name that
// is absent from one of the datasets simply matches nothing there.
void FormatarOfx(TDataSet &ds)
{
    for (TCampo *c : ds.campos()) {
        c->definirSomenteLeitura(c->nome() != QLatin1String("check"));
        if (QStringList{QStringLiteral("cxmvofxtrnamt"), QStringLiteral("conciliado"), QStringLiteral("restante")}.contains(c->nome()))
            c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
    }
}

} // namespace

TFormExtOFX *FormExtOFXAberta() { return g_formExtOfx.data(); }

// The box and the kind are taken from the first movement alone, so the caller must pass movements
// that share both. An empty list is accepted: it gives box 0, kind D and today as the reference,
// and Conciliar later refuses to go on.
TFormExtOFX::TFormExtOFX(const QList<TMovimentoMarcado> &movimentos, QWidget *pai) : QDialog(pai), m_movimentos(movimentos)
{
    g_formExtOfx = this;
    setObjectName(QStringLiteral("FormExtOFX"));
    setWindowTitle(QStringLiteral("Conciliação de Movimentação de Caixa"));
    QCxmvOfx.nome = QStringLiteral("QCxmvOfx");
    QCxmvOfxDet.nome = QStringLiteral("QCxmvOfxDet");
    Decimal total;
    for (const TMovimentoMarcado &m : m_movimentos) {
        total += m.valor;
        // Keeps the earliest valid date. Movements dated 12/03, none and 10/03 give 10/03; the
        // undated one is passed over.
        if (m.conciliacao.isValid() && (!m_referencia.isValid() || m.conciliacao < m_referencia)) m_referencia = m.conciliacao;
    }
    // With no dated movement at all, the statement is searched around the workstation's current
    // day.
    if (!m_referencia.isValid()) m_referencia = QDate::currentDate();
    const QString natureza = m_movimentos.isEmpty() ? QString() : m_movimentos.first().natureza;
    // Only the exact text CREDITO gives C; any other text, an empty one included, is treated as D.
    m_tipo = natureza == QLatin1String("CREDITO") ? QStringLiteral("C") : QStringLiteral("D");
    m_caixa = m_movimentos.isEmpty() ? 0 : m_movimentos.first().caixa;

    auto *layout = new QVBoxLayout(this);
    auto *cabecalho = new QGridLayout;
    const auto edit = [this](const char *nome, const QString &texto) {
        auto *e = new QLineEdit(texto, this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        return e;
    };
    EditCxmvCod = edit("EditCxmvCod", QString());
    EditParDes = edit("EditParDes", QStringLiteral("%1 títulos selecionados").arg(m_movimentos.size()));
    EditTipo = edit("EditTipo", natureza);
    // This is the sum of all movements received and stays fixed. The sum that follows the marks is
    // the one Recalcular writes to lbTotalTitles.
    EditCxmvV = edit("EditCxmvV", total.paraTextoBR(2));
    EditDtComp = edit("EditDtComp", m_referencia.toString(QStringLiteral("dd/MM/yyyy")));
    EditCob = edit("EditCob", QString());
    int coluna = 0;
    for (auto [texto, e] : {std::pair{"Cód", EditCxmvCod}, std::pair{"Parceiro", EditParDes}, std::pair{"Tipo", EditTipo},
                            std::pair{"Valor", EditCxmvV}, std::pair{"Dt.Comp.", EditDtComp}, std::pair{"Tipo Cob.", EditCob}}) {
        cabecalho->addWidget(new QLabel(QString::fromUtf8(texto), this), 0, coluna);
        cabecalho->addWidget(e, 1, coluna++);
    }
    layout->addLayout(cabecalho);
    layout->addWidget(new QLabel(QStringLiteral("*O filtro é aplicado considerando a data de conciliação entre dois dias atrás e dois dias à frente."), this));

    auto *grupoTitulos = new QGroupBox(QStringLiteral("Títulos selecionados"), this);
    DBGridSelectedCxmv = new QTableWidget(int(m_movimentos.size()), 8, grupoTitulos);
    DBGridSelectedCxmv->setObjectName(QStringLiteral("DBGridSelectedCxmv"));
    DBGridSelectedCxmv->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Código"), QStringLiteral("Dt.Comp."), QStringLiteral("Valor"),
                                                   QStringLiteral("Tipo"), QStringLiteral("OFX"), QStringLiteral("Cód. OFX"), QStringLiteral("Descrição")});
    DBGridSelectedCxmv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridSelectedCxmv->verticalHeader()->hide();
    // Row i shows m_movimentos.at(i), and Marcados and Recalcular go back from row to movement by
    // that index. Sorting the table or removing a row would pair marks with the wrong movements.
    for (int i = 0; i < m_movimentos.size(); ++i) {
        const TMovimentoMarcado &m = m_movimentos.at(i);
        // Every row starts marked, in step with m_todos starting as true. An undated movement
        // shows an empty date, and the code 0 stands until a line is chosen.
        const QStringList textos{QStringLiteral("X"), QString::number(m.codigo), m.conciliacao.toString(QStringLiteral("dd/MM/yyyy")), m.valor.paraTextoBR(2),
                                 m.natureza.left(1), QString(), QStringLiteral("0"), m.parceiro};
        for (int c = 0; c < textos.size(); ++c) DBGridSelectedCxmv->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
    if (m_movimentos.isEmpty()) DBGridSelectedCxmv->horizontalHeaderItem(ctMarca)->setText(QStringLiteral(" "));
    (new QVBoxLayout(grupoTitulos))->addWidget(DBGridSelectedCxmv);
    layout->addWidget(grupoTitulos, 1);

    auto *linhas = new QHBoxLayout;
    auto *grupoResumo = new QGroupBox(QStringLiteral("Extrato OFX"), this);
    DBGrid1 = GradeLeitura(QStringLiteral("DBGrid1"), grupoResumo, true);
    (new QVBoxLayout(grupoResumo))->addWidget(DBGrid1);
    auto *grupoDetalhe = new QGroupBox(QStringLiteral("Extrato OFX - Detalhado"), this);
    DBGrid2 = GradeLeitura(QStringLiteral("DBGrid2"), grupoDetalhe, true);
    (new QVBoxLayout(grupoDetalhe))->addWidget(DBGrid2);
    linhas->addWidget(grupoResumo, 1);
    linhas->addWidget(grupoDetalhe, 1);
    layout->addLayout(linhas, 1);
    QCxmvOfx.aposAbrir = FormatarOfx;
    QCxmvOfxDet.aposAbrir = FormatarOfx;
    // Automatic editing is off for both grids: the mark of a statement line is written only by
    // AbrirDetalhe and EscolherLinha, which keep it equal to m_linha.
    const auto fonte = [this](TDataSet *ds) {
        auto *f = new TFonteDados(ds, this);
        f->definirAutoEdicao(false);
        return f;
    };
    VincularGrade(DBGrid1, fonte(&QCxmvOfx),
                  {{QStringLiteral("cxmvofxdtposted"), QStringLiteral("Dt.Comp.")}, {QStringLiteral("cxmvofxtrntype"), QStringLiteral("Tipo")},
                   {QStringLiteral("cxmvofxtrnamt"), QStringLiteral("Valor")}, {QStringLiteral("conciliado"), QStringLiteral("Conciliado")},
                   {QStringLiteral("restante"), QStringLiteral("Restante")}});
    DBGrid1->setItemDelegate(new TPintorLinhasOfx(DBGrid1));
    VincularGrade(DBGrid2, fonte(&QCxmvOfxDet),
                  {{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("cxmvofxtrnamt"), QStringLiteral("Valor")},
                   {QStringLiteral("restante"), QStringLiteral("Restante")}, {QStringLiteral("cxmvofxchecknum"), QStringLiteral("Documento")},
                   {QStringLiteral("cxmvofxmemo"), QStringLiteral("Descrição"), 260}});
    // Moving to another day in the summary reloads the detail below it. The totals need no update
    // here, since the chosen line does not change with the day on show.
    QCxmvOfx.aposRolar = [this](TDataSet &) { AbrirDetalhe(); };

    auto *rodape = new QHBoxLayout;
    lbTotalTitles = new QLabel(this);
    lbTotalTitles->setObjectName(QStringLiteral("lbTotalTitles"));
    lbTotalOfx = new QLabel(this);
    lbTotalOfx->setObjectName(QStringLiteral("lbTotalOfx"));
    lbDifference = new QLabel(this);
    lbDifference->setObjectName(QStringLiteral("lbDifference"));
    bbImprimir = new QPushButton(QStringLiteral("&Conciliar"), this);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    bbSair = new QPushButton(QStringLiteral("&Sair"), this);
    bbSair->setObjectName(QStringLiteral("bbSair"));
    for (QWidget *w : std::initializer_list<QWidget *>{lbTotalTitles, lbTotalOfx, lbDifference}) rodape->addWidget(w);
    rodape->addStretch(1);
    rodape->addWidget(bbImprimir);
    rodape->addWidget(bbSair);
    layout->addLayout(rodape);

    connect(DBGridSelectedCxmv, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { MarcarTitulo(linha); });
    connect(DBGridSelectedCxmv->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c == ctMarca) MarcarTodosTitulos();
    });
    // Space flips a row once as the double click does
    TGridCustomizado::DaGrade(DBGridSelectedCxmv)->DefinirColunaMarcacao(ctMarca, [this](int linha) { MarcarTitulo(linha); },
                                                                         [this] { MarcarTodosTitulos(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { ExecutarTratandoExcecao([this] { EscolherLinha(); }); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Conciliar(); }); });
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 640);
    // This must stay last: it runs Recalcular, which writes to the table and the three labels
    // created above, and it relies on the hooks already being set.
    Selecionar();
}

// The choice in m_linha is kept across a new selection. The detail is opened explicitly so that it
// also matches the summary when that comes back empty.
void TFormExtOFX::Selecionar()
{
    const TFiltroSQL s = TConciliacaoCaixa::SQLResumoOfx(m_caixa, m_tipo, m_referencia);
    AbrirComFiltro(QCxmvOfx, s);
    AbrirDetalhe();
    Recalcular();
}

void TFormExtOFX::AbrirDetalhe()
{
    // Closing first means that an empty summary leaves no lines of an earlier day on show.
    QCxmvOfxDet.fechar();
    if (!QCxmvOfx.ativo() || QCxmvOfx.vazio()) return;
    AbrirComFiltro(QCxmvOfxDet, TConciliacaoCaixa::SQLLinhasOfx(m_caixa, m_tipo, QCxmvOfx.campo(QStringLiteral("cxmvofxdtposted")).valor().toDate()));
    // the chosen line, when shown, keeps its mark
    for (QCxmvOfxDet.primeiro(); !QCxmvOfxDet.eof(); QCxmvOfxDet.proximo())
        if (QCxmvOfxDet.campo(QStringLiteral("cxmvofxcod")).inteiro() == m_linha) {
            // The query brings the marks back empty, so the chosen line is marked again after each
            // reload. The loop stops here and leaves the cursor on that line. If the line belongs
            // to another day, nothing is marked but the choice still holds.
            QCxmvOfxDet.editar();
            QCxmvOfxDet.campo(QStringLiteral("check")).definirValor(QStringLiteral("X"));
            QCxmvOfxDet.gravar();
            break;
        }
}

void TFormExtOFX::EscolherLinha()
{
    if (!QCxmvOfxDet.ativo() || QCxmvOfxDet.vazio()) return;
    // The code is read before the loop below, which moves the cursor away from the clicked row.
    const int codigo = QCxmvOfxDet.campo(QStringLiteral("cxmvofxcod")).inteiro();
    if (codigo == m_linha) {
        m_linha = 0;
        m_valorLinha = Decimal(0);
    } else {
        m_linha = codigo;
        // The line's full amount is kept, not its remaining part, and this is the figure the
        // totals compare.
        m_valorLinha = QCxmvOfxDet.campo(QStringLiteral("cxmvofxtrnamt")).decimal();
    }
    for (QCxmvOfxDet.primeiro(); !QCxmvOfxDet.eof(); QCxmvOfxDet.proximo()) {
        const QString marca = QCxmvOfxDet.campo(QStringLiteral("cxmvofxcod")).inteiro() == m_linha ? QStringLiteral("X") : QString();
        // Rows whose mark is already right are left alone, so moving the choice from 57 to 58
        // edits just those two.
        if (QCxmvOfxDet.campo(QStringLiteral("check")).texto().trimmed() == marca) continue;
        QCxmvOfxDet.editar();
        QCxmvOfxDet.campo(QStringLiteral("check")).definirValor(marca);
        QCxmvOfxDet.gravar();
    }
    // The loop has run past the last row, so the cursor is taken back to the line the user
    // clicked.
    if (m_linha > 0) QCxmvOfxDet.localizar(QStringLiteral("cxmvofxcod"), m_linha);
    Recalcular();
}

void TFormExtOFX::MarcarTitulo(int linha)
{
    // Guards against a call without a current row, where the index would be -1. Within the range
    // the item always exists, because the constructor fills every cell.
    if (linha < 0 || linha >= DBGridSelectedCxmv->rowCount()) return;
    QTableWidgetItem *marca = DBGridSelectedCxmv->item(linha, ctMarca);
    marca->setText(marca->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
    Recalcular();
}

void TFormExtOFX::MarcarTodosTitulos()
{
    // The flag starts as true because all rows start marked, so the first use clears them all. It
    // follows this switch and not single rows: after one row is unmarked by hand, the next use
    // still clears the rest.
    m_todos = !m_todos;
    DBGridSelectedCxmv->horizontalHeaderItem(ctMarca)->setText(m_todos ? QStringLiteral("X") : QStringLiteral(" "));
    for (int i = 0; i < DBGridSelectedCxmv->rowCount(); ++i) DBGridSelectedCxmv->item(i, ctMarca)->setText(m_todos ? QStringLiteral("X") : QString());
    Recalcular();
}

// Rebuilds the list from the marks on screen, in the order the movements were received; the table
// holds the only record of what is marked.
QList<TMovimentoMarcado> TFormExtOFX::Marcados() const
{
    QList<TMovimentoMarcado> r;
    for (int i = 0; i < DBGridSelectedCxmv->rowCount(); ++i)
        if (DBGridSelectedCxmv->item(i, ctMarca)->text() == QLatin1String("X")) r << m_movimentos.at(i);
    return r;
}

// Brings the labels and the statement columns into line with the marks and the chosen line. It
// must run after any change to either, since nothing here recalculates by itself.
void TFormExtOFX::Recalcular()
{
    Decimal titulos;
    for (int i = 0; i < DBGridSelectedCxmv->rowCount(); ++i) {
        if (DBGridSelectedCxmv->item(i, ctMarca)->text() != QLatin1String("X")) continue;
        titulos += m_movimentos.at(i).valor;
        DBGridSelectedCxmv->item(i, ctCodOfx)->setText(QString::number(m_linha));
        DBGridSelectedCxmv->item(i, ctCandidato)
            ->setText(m_linha > 0 ? QStringLiteral("#%1 ").arg(m_linha) + m_valorLinha.paraTextoBR(2, false).replace(u',', u'.') : QString());
    }
    lbTotalTitles->setText(QStringLiteral("Total títulos: R$ ") + titulos.paraTextoBR(2));
    lbTotalOfx->setText(QStringLiteral("Total OFX: R$ ") + m_valorLinha.paraTextoBR(2));
    // The sign tells which side is larger: a line of 500,00 against titles of 480,00 gives 20,00,
    // and against 530,00 gives -30,00. Conciliar does not test this figure itself.
    lbDifference->setText(QStringLiteral("Diferença: R$ ") + (m_valorLinha - titulos).paraTextoBR(2));
}

// Each refusal is raised as an exception, so the method either returns true or throws; the
// button's handler wraps the call for that reason. The checks go from no movements to no marks to
// no line, so the message names the first thing the user has to put right.
bool TFormExtOFX::Conciliar()
{
    if (m_movimentos.isEmpty()) throw Excecao(QStringLiteral("Nenhum título selecionado para conciliação."));
    const QList<TMovimentoMarcado> marcados = Marcados();
    if (marcados.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um título no grid de títulos."));
    if (m_linha <= 0) throw Excecao(QStringLiteral("Selecione um lançamento OFX no extrato detalhado (duplo clique no \"Detalhado\")."));
    // An exception here skips everything below, so the window stays open with its marks and chosen
    // line intact for another try.
    const QString mensagem = TConciliacaoCaixa().ConciliarComOfx(m_linha, marcados);
    // The marks are cleared once the match has succeeded, so Marcados returns an empty list from
    // then on, even while the message is still on show.
    for (int i = 0; i < DBGridSelectedCxmv->rowCount(); ++i) DBGridSelectedCxmv->item(i, ctMarca)->setText(QString());
    m_todos = false;
    DBGridSelectedCxmv->horizontalHeaderItem(ctMarca)->setText(QStringLiteral(" "));
    MostrarMensagem(mensagem, tmInformacao);
    accept();
    return true;
}
