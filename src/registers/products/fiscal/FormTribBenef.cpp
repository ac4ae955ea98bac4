/*
 * For the current product, one query builds the combinations of regime, origin, destination and
 * benefit, with the tax group each one has or a blank. The regime tabs load nothing: they hide the
 * rows of the other regimes. There is no edit mode and no save button, so a group that is typed,
 * picked or repeated goes through DefinirGrupo and is written at once. While code fills the grids,
 * m_preenchendo keeps their change signals from loading rules or writing them back.
 */
#include "registers/products/fiscal/FormTribBenef.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "registers/products/fiscal/LookupsRegrasTributacao.h"
#include "registers/products/fiscal/RegrasTributacao.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position gives the regime code: page 0 stands for code 1, page 2 for code 3. Selecionar and
// RegimeAtual both count on this, and Selecionar's loop has the number of pages written into it.
const char *const kPaginasBeneficio[] = {"1 - Lucro Real", "2 - Lucro Presumido", "3 - Simples Nacional"};

QTableWidgetItem *ItemBeneficio(const QString &texto, bool editavel = false)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The connections are made before the closing call to Selecionar, which fills both grids, so the
// window opens with data already loaded.
TFormTribBenef::TFormTribBenef(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTribBenef"));
    setWindowTitle(QStringLiteral("Tributação por Benefício"));
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(QStringLiteral("TRIBUTAÇÃO POR BENEFÍCIO  [V14.09.08.01]"), corpo()));
    auto *barra = new QToolBar(corpo());
    tbBuscar = new QToolButton(barra);
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbBuscar->setText(QStringLiteral("&Selecionar"));
    barra->addWidget(tbBuscar);
    tbSair = new QToolButton(barra);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setText(QStringLiteral("&Sair"));
    barra->addWidget(tbSair);
    declararSemGravacao(tbBuscar);
    declararSemGravacao(tbSair);
    layout->addWidget(barra);
    layout->addWidget(new QLabel(QStringLiteral("Produto"), corpo()));
    GradeProdutos = new QTableWidget(corpo());
    GradeProdutos->setObjectName(QStringLiteral("GradeProdutos"));
    GradeProdutos->setColumnCount(2);
    GradeProdutos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    GradeProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(GradeProdutos);
    PaginasRegime = new QTabBar(corpo());
    PaginasRegime->setObjectName(QStringLiteral("PaginasRegime"));
    for (const char *p : kPaginasBeneficio) PaginasRegime->addTab(QString::fromUtf8(p));
    layout->addWidget(PaginasRegime);
    GradeRegras = new QTableWidget(corpo());
    GradeRegras->setObjectName(QStringLiteral("GradeRegras"));
    GradeRegras->setColumnCount(8);
    GradeRegras->setHorizontalHeaderLabels({QStringLiteral("Cód.Reg.Trib"), QStringLiteral("Regime de Tributação"), QStringLiteral("Origem"),
                                            QStringLiteral("Destino"), QStringLiteral("Cód.Benef."), QStringLiteral("Benefício"),
                                            QStringLiteral("Cód.GT"), QStringLiteral("Grupo de Tributação")});
    GradeRegras->installEventFilter(this);
    layout->addWidget(GradeRegras);

    connect(tbBuscar, &QToolButton::clicked, this, &TFormTribBenef::Selecionar);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Filling the product list moves its current cell. Without the flag test the rules would be
    // queried during the fill as well as after it.
    connect(GradeProdutos, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_preenchendo) carregarRegras();
    });
    connect(PaginasRegime, &QTabBar::currentChanged, this, [this] { filtrarPagina(); });
    // Only the group column leads to a write. Blank or non-numeric text converts to 0, meaning no
    // group.
    connect(GradeRegras, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (m_preenchendo || coluna != ColunaGrupo) return;
        DefinirGrupo(linha, GradeRegras->item(linha, coluna)->text().trimmed().toInt());
    });
    Selecionar();
}

void TFormTribBenef::Selecionar()
{
    // only the pages of the regimes some company has; the lowest is active
    m_preenchendo = true;
    int primeira = -1;
    for (int i = 0; i < 3; ++i) {
        // If companies have only regimes 1 and 3, pages 0 and 2 are shown and page 0 becomes
        // current. If none has a regime, all pages are hidden and RegimeAtual returns 0.
        const bool existe = ExisteRegistro(QStringLiteral("select 1 from emp where empregtribcod = :0"), i + 1);
        PaginasRegime->setTabVisible(i, existe);
        if (existe && primeira < 0) primeira = i;
    }
    if (primeira >= 0) PaginasRegime->setCurrentIndex(primeira);
    GradeProdutos->setRowCount(0);
    // A product listed under several companies appears once because of the distinct. Companies
    // whose regime is null or 0 do not count, so a product found only in those is left out.
    auto q = AbrirConsulta(QStringLiteral("select distinct p.procod, p.prodes from pro p join est e on e.estprocod = p.procod "
                                          "join emp em on em.empparcod = e.estempparcod where coalesce(em.empregtribcod, 0) > 0 order by p.procod"));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GradeProdutos->rowCount();
        GradeProdutos->insertRow(l);
        GradeProdutos->setItem(l, 0, ItemBeneficio(QString::number(q->inteiro(QStringLiteral("procod")))));
        GradeProdutos->setItem(l, 1, ItemBeneficio(q->texto(QStringLiteral("prodes"))));
    }
    // Done while the flag is still set, so the rules load once, by the call at the end. That call
    // is also what clears the rule grid when there is no product.
    if (GradeProdutos->rowCount() > 0) GradeProdutos->setCurrentCell(0, 0);
    m_preenchendo = false;
    carregarRegras();
}

// The visibility test matters when all pages are hidden, since the tab bar may still report a
// current index. The result is then 0 instead of a regime code.
int TFormTribBenef::RegimeAtual() const
{
    const int i = PaginasRegime->currentIndex();
    return i >= 0 && PaginasRegime->isTabVisible(i) ? i + 1 : 0;
}

// Returns 0 when no row is current, which carregarRegras takes as nothing to load.
int TFormTribBenef::produtoAtual() const
{
    const int l = GradeProdutos->currentRow();
    return l >= 0 && GradeProdutos->item(l, 0) ? GradeProdutos->item(l, 0)->text().toInt() : 0;
}

void TFormTribBenef::carregarRegras()
{
    m_preenchendo = true;
    GradeRegras->setRowCount(0);
    const int produto = produtoAtual();
    if (produto > 0) {
        // The origin is the state of the company's municipality and the destinations come from its
        // lp rows; "join benef b on true" crosses them with every benefit. One company with two
        // destinations and three benefits gives 2 x 3 = 6 rows. The distinct merges companies that
        // share regime and states, and the left joins keep combinations without a rule, with group
        // 0.
        auto q = AbrirConsulta(
            QStringLiteral("select distinct r.regtribcod, r.regtribdes, upper(mo.munufsigla) as uforig, upper(l.lpuf) as ufdest, b.benefcod, b.benefdes, "
                           "coalesce(t.tribbenefgtcod, 0) as gtcod, coalesce(g.gtdes, '') as gtdes "
                           "from emp em join est e on e.estempparcod = em.empparcod and e.estprocod = :0 "
                           "join par pe on pe.parcod = em.empparcod join mun mo on mo.muncod = pe.parmuncod "
                           "join regtrib r on r.regtribcod = em.empregtribcod join lp l on l.lpempparcod = em.empparcod "
                           "join benef b on true "
                           "left join tribbenef t on t.tribbenefregtribcod = r.regtribcod and t.tribbenefuforig = upper(mo.munufsigla) "
                           "and t.tribbenefufdest = upper(l.lpuf) and t.tribbenefbenefcod = b.benefcod and t.tribbenefprocod = :1 "
                           "left join gt g on g.gtcod = t.tribbenefgtcod "
                           "where coalesce(l.lpuf, '') <> '' order by 1, 3, 4, 6"),
            {produto, produto});
        // Either right makes the group cells writable, because whether a row needs Incluir or
        // Alterar depends on whether its rule exists. DefinirGrupo settles that for each row.
        const bool grava = permiteAcao(TDireito::Incluir) || permiteAcao(TDireito::Alterar);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int l = GradeRegras->rowCount();
            GradeRegras->insertRow(l);
            const int gt = q->inteiro(QStringLiteral("gtcod"));
            // The order must match the grid's headings, because the loop below uses the position
            // as the column and ColunaGrupo has to fall on the group code.
            const QStringList textos{QString::number(q->inteiro(QStringLiteral("regtribcod"))), q->texto(QStringLiteral("regtribdes")),
                                     q->texto(QStringLiteral("uforig")), q->texto(QStringLiteral("ufdest")),
                                     QString::number(q->inteiro(QStringLiteral("benefcod"))), q->texto(QStringLiteral("benefdes")),
                                     gt > 0 ? QString::number(gt) : QString(), q->texto(QStringLiteral("gtdes"))};
            for (int c = 0; c < 8; ++c) GradeRegras->setItem(l, c, ItemBeneficio(textos[c], c == ColunaGrupo && grava));
            // Called once all eight cells exist, since it reads the group cell and colours every
            // one without a null test.
            pintarLinha(l);
        }
    }
    m_preenchendo = false;
    // Newly inserted rows are visible, so the page filter has to be applied again after each load.
    filtrarPagina();
}

// Rows are hidden, not removed, so row numbers include other regimes and code that walks the grid
// has to test for hidden rows.
void TFormTribBenef::filtrarPagina()
{
    const QString regime = QString::number(RegimeAtual());
    for (int l = 0; l < GradeRegras->rowCount(); ++l) GradeRegras->setRowHidden(l, GradeRegras->item(l, 0)->text() != regime);
}

void TFormTribBenef::pintarLinha(int linha)
{
    // a combination without a rule is drawn in red
    const QBrush cor = GradeRegras->item(linha, ColunaGrupo)->text().toInt() > 0 ? palette().text() : QBrush(Qt::red);
    // A colour change emits cellChanged too. The earlier value is restored rather than false
    // because carregarRegras calls this in the middle of its fill: with the flag down, inserting
    // the next row's group cell would be taken for an edit and written.
    const bool antes = m_preenchendo;
    m_preenchendo = true;
    for (int c = 0; c < 8; ++c) GradeRegras->item(linha, c)->setForeground(cor);
    m_preenchendo = antes;
}

// Takes the rule's key from the row's cells and the current product, so those cells must hold
// exactly what the query returned. True means the rule was passed on for writing; false means that
// nothing was written.
bool TFormTribBenef::DefinirGrupo(int linha, int gtcod)
{
    if (linha < 0 || linha >= GradeRegras->rowCount()) return false;
    RegraBeneficio r;
    r.regtribcod = GradeRegras->item(linha, 0)->text().toInt();
    r.ufOrig = GradeRegras->item(linha, 2)->text();
    r.ufDest = GradeRegras->item(linha, 3)->text();
    r.benefcod = GradeRegras->item(linha, 4)->text().toInt();
    r.procod = produtoAtual();
    // Zero and negative input both become 0, which skips the group lookup but is still passed on
    // to be saved.
    r.gtcod = gtcod > 0 ? gtcod : 0;
    const bool existe = ExisteRegistro(QStringLiteral("select 1 from tribbenef where tribbenefregtribcod = :0 and tribbenefuforig = :1 "
                                                      "and tribbenefufdest = :2 and tribbenefbenefcod = :3 and tribbenefprocod = :4"),
                                       {r.regtribcod, r.ufOrig, r.ufDest, r.benefcod, r.procod});
    // An existing rule needs the right to alter, a new one the right to include. On refusal the
    // reload puts the stored group back, because a typed cell already shows the new text.
    if (!exigirDireito(existe ? TDireito::Alterar : TDireito::Incluir)) {
        carregarRegras();
        return false;
    }
    QString descricao;
    if (r.gtcod > 0) {
        if (!ExisteRegistro(QStringLiteral("select 1 from gt where gtcod = :0"), {r.gtcod})) {
            // a group that does not exist opens the list; closed without a choice, nothing is written
            int escolhido = 0;
            if (!EscolherGrupoTributacao(this, escolhido, descricao)) {
                carregarRegras();
                return false;
            }
            r.gtcod = escolhido;
        } else {
            descricao = ValorTexto(SelecionarValor(SQLDescricaoGrupoTributacao(), r.gtcod));
        }
    }
    GravarRegraBeneficio(r);
    // The flag is needed because setting the group text emits cellChanged, which would call this
    // method again and write the rule a second time.
    m_preenchendo = true;
    GradeRegras->item(linha, ColunaGrupo)->setText(r.gtcod > 0 ? QString::number(r.gtcod) : QString());
    GradeRegras->item(linha, ColunaGrupo + 1)->setText(descricao);
    m_preenchendo = false;
    // Comes after the text is set, since the colour is derived from the group cell.
    pintarLinha(linha);
    return true;
}

// Works only with the cursor on the group column. The targets are the visible rows, which include
// other benefits as well as other destinations. Each goes through DefinirGrupo and so gets its own
// check of rights and its own write.
void TFormTribBenef::RepetirValores(bool somenteSemRegra)
{
    const int linha = GradeRegras->currentRow();
    if (linha < 0 || GradeRegras->currentColumn() != ColunaGrupo) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja repetir os valores desse estado para os demais estados?"), tmConfirmacao) != mrYes)
        return;
    // Read before the loop. A blank source cell gives 0, and that too is repeated to the other
    // rows.
    const int gtcod = GradeRegras->item(linha, ColunaGrupo)->text().toInt();
    // the rows of the product on the current regime page
    for (int l = 0; l < GradeRegras->rowCount(); ++l) {
        if (l == linha || GradeRegras->isRowHidden(l)) continue;
        // With F8 a row that already shows group 7 keeps it, and only blank rows receive the
        // value.
        if (somenteSemRegra && GradeRegras->item(l, ColunaGrupo)->text().toInt() > 0) continue;
        // Stops at the first row that is refused, rather than repeating the refusal for each
        // remaining row. DefinirGrupo has reloaded the grid by then, and rows written before that
        // point stay written.
        if (!DefinirGrupo(l, gtcod)) return;
    }
}

// Handles the grid's keys before the table sees them and consumes those it acts on. F7 overwrites,
// F8 fills only rows without a group.
bool TFormTribBenef::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GradeRegras && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_F7 || k->key() == Qt::Key_F8) {
            RepetirValores(k->key() == Qt::Key_F8);
            return true;
        }
        // Enter moves to the next writable cell: the group of this row, else of the next shown one
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int linha = GradeRegras->currentRow();
            if (linha >= 0 && GradeRegras->currentColumn() < ColunaGrupo) {
                GradeRegras->setCurrentCell(linha, ColunaGrupo);
            } else {
                // Skips rows of other regimes: with rows 2 and 3 hidden, Enter on the group of row
                // 1 goes to row 4. Without a current row the search starts at row 0, and if no
                // visible row follows, the cursor stays.
                for (int l = linha + 1; l < GradeRegras->rowCount(); ++l)
                    if (!GradeRegras->isRowHidden(l)) {
                        GradeRegras->setCurrentCell(l, ColunaGrupo);
                        break;
                    }
            }
            return true;
        }
        // a space on the group column opens its list
        if (k->key() == Qt::Key_Space && GradeRegras->currentColumn() == ColunaGrupo && GradeRegras->currentRow() >= 0) {
            int gtcod = 0;
            QString gtdes;
            // DefinirGrupo looks up the description itself, so only the chosen code is passed.
            // Closing the list writes nothing.
            if (EscolherGrupoTributacao(this, gtcod, gtdes)) DefinirGrupo(GradeRegras->currentRow(), gtcod);
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}
