#include "logistics/loadings/JanelaRetirada.h"

#include "framework/forms/Ajuda.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/FormBase.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kMarcaRetirada = QStringLiteral("X");

QLabel *rotuloRetirada(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}
} // namespace

TPainelRetirada MontarJanelaRetirada(TFormBase *janela, const char *dicaRetirar, const char *nomeGrade, const QStringList &titulos,
                                     int colunaLarga, const TOpcoesRetirada &opcoes)
{
    TPainelRetirada p;
    auto *v = new QVBoxLayout(janela->corpo());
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
    if (opcoes.progresso) {
        p.Progresso = new QProgressBar(janela);
        p.Progresso->setObjectName(QStringLiteral("ProgressBar1"));
        p.Progresso->setRange(0, 100);
        p.Progresso->setValue(0);
        v->addWidget(p.Progresso);
    }
    QObject::connect(BotaoBarra(janela, QStringLiteral("tbSair")), &QToolButton::clicked, janela, &QWidget::close);
    QObject::connect(p.Grade, &QTableWidget::cellDoubleClicked, janela, [grade = p.Grade](int linha, int) { AlternarMarcaRetirada(grade, linha); });
    QObject::connect(p.Grade->horizontalHeader(), &QHeaderView::sectionClicked, janela,
                     [grade = p.Grade, barra = p.Progresso, opcoes](int coluna) {
                         if (coluna == 0) MarcarTodosRetirada(grade, barra);
                         else if (!opcoes.tituloBusca.isEmpty()) BuscarNaColunaTabela(grade, coluna, opcoes.tituloBusca, opcoes.naoEncontrado);
                     });
    p.tbRetirar->setEnabled(false);
    return p;
}

void AlternarMarcaRetirada(QTableWidget *grade, int linha)
{
    QTableWidgetItem *item = grade->item(linha, 0);
    if (item) item->setText(item->text() == kMarcaRetirada ? QString() : kMarcaRetirada);
}

void MarcarTodosRetirada(QTableWidget *grade, QProgressBar *progresso)
{
    QTableWidgetItem *titulo = grade->horizontalHeaderItem(0);
    const QString marca = titulo->text() == kMarcaRetirada ? QString() : kMarcaRetirada;
    titulo->setText(marca);
    const int passo = grade->rowCount() > 0 ? qRound(100.0 / grade->rowCount()) : 0;
    if (progresso) progresso->setValue(0);
    for (int l = 0; l < grade->rowCount(); ++l) {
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
