/*
 * Lists the active companies and, for the current one as origin, the other companies with three
 * operation codes per pair. Making an origin row current reloads the destinations. A code typed
 * into the destination grid passes through DefinirOperacao, which checks rights and the code, puts
 * code and description in the cells and hands the row to gravarLinha, which reads the cells back
 * and stores the rule. The cells therefore have to be right before the save. While the form itself
 * writes to cells, m_preenchendo keeps the cellChanged handler from taking that for typing.
 */
#include "registers/products/fiscal/FormTribEmpTransf.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "registers/products/fiscal/RegrasTributacao.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int kPrimeiraColunaOperacao = 3;   // code columns 3, 5 and 7; descriptions beside them

QTableWidgetItem *ItemTransf(const QString &texto, bool editavel = false)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Turns a grid column into an operation index 0 to 2, or -1 for any other column. Column 5 gives c
// = 2 and index 1; column 4 gives c = 1, which is odd, so -1; column 2 gives a negative c, also
// -1.
int ColunaOperacaoDaGrade(int colunaGrade)
{
    const int c = colunaGrade - kPrimeiraColunaOperacao;
    return c >= 0 && c % 2 == 0 && c / 2 < 3 ? c / 2 : -1;
}

} // namespace

TFormTribEmpTransf::TFormTribEmpTransf(QWidget *pai) : TFormBase(pai)
{
    setWindowTitle(QStringLiteral("Tributação de Transferência entre Filiais"));
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(QStringLiteral("TRIBUTAÇÃO DE TRANSFERÊNCIA ENTRE FILIAIS"), corpo()));
    auto *barra = new QToolBar(corpo());
    tbBuscar = new QToolButton(barra);
    tbBuscar->setText(QStringLiteral("&Selecionar"));
    barra->addWidget(tbBuscar);
    tbSair = new QToolButton(barra);
    tbSair->setText(QStringLiteral("&Sair"));
    barra->addWidget(tbSair);
    layout->addWidget(barra);
    layout->addWidget(new QLabel(QStringLiteral("Empresa de Origem"), corpo()));
    GradeOrigem = new QTableWidget(corpo());
    GradeOrigem->setColumnCount(3);
    GradeOrigem->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fantasia"), QStringLiteral("Razão Social")});
    GradeOrigem->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeOrigem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(GradeOrigem);
    layout->addWidget(new QLabel(QStringLiteral("Destino - Transferência entre Empresas"), corpo()));
    GradeDestino = new QTableWidget(corpo());
    GradeDestino->setColumnCount(9);
    GradeDestino->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fantasia"), QStringLiteral("Tipo"),
                                             QStringLiteral("Op. Princ. Cod"), QStringLiteral("Op. Princ. Des."), QStringLiteral("Op. Alt. Cod"),
                                             QStringLiteral("Op. Alt. Des"), QStringLiteral("2 Op. Alt. Cod"), QStringLiteral("2 Op. Alt. Des")});
    GradeDestino->installEventFilter(this);
    layout->addWidget(GradeDestino);

    connect(tbBuscar, &QToolButton::clicked, this, &TFormTribEmpTransf::Selecionar);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(GradeOrigem, &QTableWidget::currentCellChanged, this, [this] { carregarDestinos(); });
    // Text and colour changes made by code raise this signal as well as typing, so the flag is
    // tested before anything is written. Blank or non-numeric text becomes 0, which clears the
    // operation.
    connect(GradeDestino, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        const int op = ColunaOperacaoDaGrade(coluna);
        if (m_preenchendo || op < 0) return;
        DefinirOperacao(linha, op, GradeDestino->item(linha, coluna)->text().trimmed().toInt());
    });
    // The first fill comes last because it needs both grids built and the signals connected.
    Selecionar();
}

void TFormTribEmpTransf::Selecionar()
{
    m_preenchendo = true;
    GradeOrigem->setRowCount(0);
    auto q = AbrirConsulta(QStringLiteral("select e.empparcod, p.parfan, p.pardes from par p join emp e on e.empparcod = p.parcod "
                                          "where p.parsit = 'A' order by e.empparcod"));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GradeOrigem->rowCount();
        GradeOrigem->insertRow(l);
        for (int c = 0; c < 3; ++c) GradeOrigem->setItem(l, c, ItemTransf(q->valor(c).toString()));
    }
    m_preenchendo = false;
    if (GradeOrigem->rowCount() > 0) GradeOrigem->setCurrentCell(0, 0);
    // Called directly as well, because with no companies listed no current cell is set and the
    // destination grid still has to be emptied of its old rows.
    carregarDestinos();
}

// Code of the current origin company, or 0 when no row is current.
int TFormTribEmpTransf::origemAtual() const
{
    const int l = GradeOrigem->currentRow();
    return l >= 0 && GradeOrigem->item(l, 0) ? GradeOrigem->item(l, 0)->text().toInt() : 0;
}

void TFormTribEmpTransf::carregarDestinos()
{
    m_preenchendo = true;
    GradeDestino->setRowCount(0);
    const int origem = origemAtual();
    // The left joins keep a destination that has no rule yet, with empty operations. The type
    // tells how the destination relates to the origin: its branch, its head office, or a branch of
    // the same head office; unrelated companies get a blank. Sorting that text in descending order
    // puts MATRIZ first, then FILIAL, then the blanks, each group by code.
    auto q = AbrirConsulta(
        QStringLiteral("select d.empparcod, pd.parfan, "
                       "case when d.empmatrizempparcod = o.empparcod then 'FILIAL' when o.empmatrizempparcod = d.empparcod then 'MATRIZ' "
                       "when d.empmatrizempparcod = o.empmatrizempparcod then 'FILIAL' else '' end as tipo, "
                       "t.tribtransfprincopnfcod, o1.opnfdes, t.tribtransfalternopnfcod, o2.opnfdes, t.tribtransfalter2nopnfcod, o3.opnfdes "
                       "from emp o join emp d on d.empparcod <> o.empparcod join par pd on pd.parcod = d.empparcod "
                       "left join tribtransf t on t.tribtransforigempparcod = o.empparcod and t.tribtransfdestempparcod = d.empparcod "
                       "left join opnf o1 on o1.opnfcod = t.tribtransfprincopnfcod "
                       "left join opnf o2 on o2.opnfcod = t.tribtransfalternopnfcod "
                       "left join opnf o3 on o3.opnfcod = t.tribtransfalter2nopnfcod "
                       "where o.empparcod = :0 order by 3 desc, 1"),
        origem);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GradeDestino->rowCount();
        GradeDestino->insertRow(l);
        for (int c = 0; c < 9; ++c) {
            const bool codigo = ColunaOperacaoDaGrade(c) >= 0;
            // A null or zero code is shown as blank, which is what the red test below and the F8
            // repeat look for.
            const QString texto = codigo && q->valor(c).toInt() <= 0 ? QString() : q->valor(c).toString();
            // the operations are typed only by who may save a rule
            GradeDestino->setItem(l, c, ItemTransf(texto, codigo && permiteAcao(TDireito::Gravar)));
        }
        // a rule without its main operation is drawn in red
        if (GradeDestino->item(l, kPrimeiraColunaOperacao)->text().isEmpty())
            for (int c = 0; c < 9; ++c) GradeDestino->item(l, c)->setForeground(Qt::red);
    }
    m_preenchendo = false;
}

// Returns false with nothing written when the position is out of range, the right is missing or
// the code is not accepted. In the last two cases the destinations are reloaded, so the stored
// values replace what was typed.
bool TFormTribEmpTransf::DefinirOperacao(int linha, int coluna, int opnfcod)
{
    if (linha < 0 || linha >= GradeDestino->rowCount() || coluna < 0 || coluna > 2) return false;
    // the row is written at once: a rule the pair already has is altered, else one is included
    const bool existe = ExisteRegistro(QStringLiteral("select 1 from tribtransf where tribtransforigempparcod = :0 "
                                                      "and tribtransfdestempparcod = :1"),
                                       {origemAtual(), GradeDestino->item(linha, 0)->text().toInt()});
    // The right asked for depends on the pair: altering when its rule already exists, including
    // when it does not.
    if (!exigirDireito(existe ? TDireito::Alterar : TDireito::Incluir)) {
        carregarDestinos();
        return false;
    }
    // Operation 0, 1 or 2 has its code in column 3, 5 or 7 and its description one column to the
    // right.
    const int colCodigo = kPrimeiraColunaOperacao + 2 * coluna;
    QString descricao;
    if (opnfcod > 0) {
        // only exit transfer operations, active and linked to the company of origin
        descricao = ValorTexto(SelecionarValor(QStringLiteral("select o.opnfdes from opnf o join eol l on l.eolopnfcod = o.opnfcod "
                                                              "and l.eolempparcod = :0 where o.opnfcod = :1 and o.opnfsit = 'A' "
                                                              "and o.opnfnat = 'S' and o.opnftopnfcod = 'TF'"),
                                               {origemAtual(), opnfcod}));
        if (descricao.isEmpty()) {
            MostrarMensagem(QStringLiteral("Operação de transferência não encontrada para a empresa de origem."), tmAdvertencia);
            carregarDestinos();
            return false;
        }
    }
    m_preenchendo = true;
    GradeDestino->item(linha, colCodigo)->setText(opnfcod > 0 ? QString::number(opnfcod) : QString());
    GradeDestino->item(linha, colCodigo + 1)->setText(descricao);
    m_preenchendo = false;
    // Has to follow the cell updates, since gravarLinha takes the three codes from the grid and
    // not from the arguments.
    gravarLinha(linha);
    return true;
}

// Saves the whole pair, not just the operation that changed. Blank cells are read as 0, so an
// operation that was cleared goes into the rule as 0.
void TFormTribEmpTransf::gravarLinha(int linha)
{
    const auto op = [&](int i) { return GradeDestino->item(linha, kPrimeiraColunaOperacao + 2 * i)->text().toInt(); };
    RegraTransferencia r;
    r.origem = origemAtual();
    r.destino = GradeDestino->item(linha, 0)->text().toInt();
    r.principal = op(0);
    r.alternativa = op(1);
    r.alternativa2 = op(2);
    GravarRegraTransferencia(r);
    // Changing a cell's colour also raises cellChanged; without the flag, recolouring the code
    // columns would start another save from inside this one.
    m_preenchendo = true;
    const QBrush cor = r.principal > 0 ? palette().text() : QBrush(Qt::red);
    for (int c = 0; c < 9; ++c) GradeDestino->item(linha, c)->setForeground(cor);
    m_preenchendo = false;
}

void TFormTribEmpTransf::RepetirValores(bool somenteNaoInformados)
{
    if (!exigirDireito(TDireito::Gravar)) return;
    const int linha = GradeDestino->currentRow();
    const int coluna = ColunaOperacaoDaGrade(GradeDestino->currentColumn());
    if (linha < 0 || coluna < 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja repetir os valores dessa empresa para as demais?"), tmConfirmacao) != mrYes)
        return;
    // Read once before the loop, because a refused row makes DefinirOperacao rebuild the grid. A
    // blank source cell gives 0, so the repeat then clears that operation in the other rows.
    const int opnfcod = GradeDestino->item(linha, kPrimeiraColunaOperacao + 2 * coluna)->text().toInt();
    for (int l = 0; l < GradeDestino->rowCount(); ++l) {
        if (l == linha) continue;
        // F8 skips a row that already has its main operation, whichever of the three columns is
        // being repeated.
        if (somenteNaoInformados && !GradeDestino->item(l, kPrimeiraColunaOperacao)->text().isEmpty()) continue;
        // Each row goes through the same checks and save as a typed code, one by one, so rows
        // written before a refusal stay written.
        DefinirOperacao(l, coluna, opnfcod);
    }
}

bool TFormTribEmpTransf::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GradeDestino && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_F7 || k->key() == Qt::Key_F8) {
            RepetirValores(k->key() == Qt::Key_F8);
            // Returning true keeps the key from the grid's own handling.
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}
