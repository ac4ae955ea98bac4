/*
 * Builds the shared body of a removal window and keeps its tick marks. MontarJanelaRetirada hands
 * back a struct of widget pointers, which the window then passes to the display function and whose
 * grid it passes to the marking ones. The ticks have no separate model: the text of column 0 is
 * the state, written by the marking functions and read back by LinhaMarcadaRetirada, and the title
 * of that column remembers whether the last mark-all ticked or cleared.
 */
#include "logistics/loadings/JanelaRetirada.h"

#include "framework/forms/Ajuda.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/Consulta.h"
#include "framework/forms/FormBase.h"
#include "framework/grid/GridCustomizado.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Both the tick that is shown and the value that is compared, so rows must be filled with exactly
// this text or an empty one.
const QString kMarcaRetirada = QStringLiteral("X");

QLabel *rotuloRetirada(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// A party of the loading as "code name", blank when the loading has none.
QString parceiroRetirada(const TConsulta &q, const char *codigo, const char *nome)
{
    // The code decides, not the name: a code of 0 gives a blank label even if the query brought a
    // name.
    const int parcod = q.inteiro(QLatin1String(codigo));
    return parcod > 0 ? QString::number(parcod) + QLatin1Char(' ') + q.texto(QLatin1String(nome)).trimmed() : QString();
}
} // namespace

TPainelRetirada MontarJanelaRetirada(TFormBase *janela, const char *dicaRetirar, const char *nomeGrade, const QStringList &titulos,
                                     int colunaLarga, const TOpcoesRetirada &opcoes)
{
    TPainelRetirada p;
    auto *v = new QVBoxLayout(janela->corpo());
    // The toolbar comes first because the buttons are later looked up in the window by object
    // name.
    v->addWidget(CriarBarraCadastro(janela, {BotaoBuscar, {"tbRetirar", "&Retirar", dicaRetirar}, BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(janela);
    p.tbRetirar = BotaoBarra(janela, QStringLiteral("tbRetirar"));
    janela->protegerAcao(p.tbRetirar, TDireito::Alterar);
    auto *f = new QFormLayout;
    p.EditCarregamento = new QLineEdit(janela);
    p.EditCarregamento->setObjectName(QStringLiteral("EditCarregamento"));
    p.LabelCodigo = rotuloRetirada(janela, "LabelCodigo");
    p.LabelStatus = rotuloRetirada(janela, "LabelStatus");
    p.LabelTransportadora = rotuloRetirada(janela, "LabelTransportadora");
    p.LabelMotorista = rotuloRetirada(janela, "LabelMotorista");
    p.LabelVeiculo = rotuloRetirada(janela, "LabelVeiculo");
    f->addRow(QStringLiteral("Carregamento"), p.EditCarregamento);
    f->addRow(QStringLiteral("Código"), p.LabelCodigo);
    f->addRow(QStringLiteral("Status"), p.LabelStatus);
    f->addRow(QStringLiteral("Transportadora"), p.LabelTransportadora);
    f->addRow(QStringLiteral("Motorista"), p.LabelMotorista);
    f->addRow(QStringLiteral("veiculos"), p.LabelVeiculo);
    v->addLayout(f);
    p.Grade = new QTableWidget(0, int(titulos.size()), janela);
    p.Grade->setObjectName(QString::fromLatin1(nomeGrade));
    p.Grade->setHorizontalHeaderLabels(titulos);
    p.Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    p.Grade->horizontalHeader()->setSectionResizeMode(colunaLarga, QHeaderView::Stretch);
    v->addWidget(p.Grade);
    // Must precede the connections below, which copy the pointer: without the option they capture
    // null, and marking all then skips the bar.
    if (opcoes.progresso) {
        p.Progresso = new QProgressBar(janela);
        p.Progresso->setObjectName(QStringLiteral("ProgressBar1"));
        p.Progresso->setRange(0, 100);
        p.Progresso->setValue(0);
        v->addWidget(p.Progresso);
    }
    QObject::connect(BotaoBarra(janela, QStringLiteral("tbSair")), &QToolButton::clicked, janela, &QWidget::close);
    // The lambdas copy the widget pointers and the options because p is a local that is gone once
    // this function returns.
    QObject::connect(p.Grade->horizontalHeader(), &QHeaderView::sectionClicked, janela,
                     [grade = p.Grade, barra = p.Progresso, opcoes](int coluna) {
                         // Column 0 never searches, and without a search title a click on another
                         // column does nothing.
                         if (coluna == 0) MarcarTodosRetirada(grade, barra);
                         else if (!opcoes.tituloBusca.isEmpty()) BuscarNaColunaTabela(grade, coluna, opcoes.tituloBusca, opcoes.naoEncontrado);
                     });
    // the double click and Space flip the current row through the framework's mark column
    TGridCustomizado::DaGrade(p.Grade)->DefinirColunaMarcacao(0, [grade = p.Grade](int linha) { AlternarMarcaRetirada(grade, linha); },
                                                              [grade = p.Grade, barra = p.Progresso] { MarcarTodosRetirada(grade, barra); });
    // No loading is shown yet, so there is nothing to take out.
    p.tbRetirar->setEnabled(false);
    return p;
}

void MostrarCarregamentoRetirada(const TPainelRetirada &p, int carcod, const TConsulta *q)
{
    // A null or empty query counts as no loading, which also guards the reads of q below.
    const bool mostra = carcod > 0 && q && !q->vazia();
    // With no loading the box keeps what was typed, while the labels are cleared.
    if (mostra) p.EditCarregamento->setText(QString::number(carcod));
    // Pads to six digits, 42 giving "000042"; a longer code is shown whole.
    p.LabelCodigo->setText(mostra ? QStringLiteral("%1").arg(carcod, 6, 10, QLatin1Char('0')) : QString());
    p.LabelStatus->setText(mostra ? q->texto(QStringLiteral("carsta")).trimmed() : QString());
    p.LabelTransportadora->setText(mostra ? parceiroRetirada(*q, "transcod", "transdes") : QString());
    p.LabelMotorista->setText(mostra ? parceiroRetirada(*q, "mcod", "mdes") : QString());
    p.LabelVeiculo->setText(mostra ? q->texto(QStringLiteral("veides")).trimmed() : QString());
}

void AlternarMarcaRetirada(QTableWidget *grade, int linha)
{
    QTableWidgetItem *item = grade->item(linha, 0);
    // Any text other than the tick becomes a tick; a row without an item in column 0 is left
    // alone.
    if (item) item->setText(item->text() == kMarcaRetirada ? QString() : kMarcaRetirada);
}

void MarcarTodosRetirada(QTableWidget *grade, QProgressBar *progresso)
{
    QTableWidgetItem *titulo = grade->horizontalHeaderItem(0);
    // The title decides, not the rows: after single rows were flipped by hand, all rows still end
    // up alike.
    const QString marca = titulo->text() == kMarcaRetirada ? QString() : kMarcaRetirada;
    titulo->setText(marca);
    // With 8 rows the step is 12.5 rounded to 13, and the eighth would reach 104, hence the cap at
    // 100 below; with 3 rows it is 33 and the bar ends at 99. The test avoids a division by zero
    // on an empty grid.
    const int passo = grade->rowCount() > 0 ? qRound(100.0 / grade->rowCount()) : 0;
    if (progresso) progresso->setValue(0);
    for (int l = 0; l < grade->rowCount(); ++l) {
        // Every row needs an item in column 0 here, unlike in the single flip, which tolerates a
        // missing one.
        grade->item(l, 0)->setText(marca);
        if (progresso) progresso->setValue(qMin(100, progresso->value() + passo));
    }
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 0);
}

bool LinhaMarcadaRetirada(const QTableWidget *grade, int linha)
{
    const QTableWidgetItem *item = grade->item(linha, 0);
    return item && item->text() == kMarcaRetirada;
}
