/*
 * Builds the widgets the commission windows have in common, so that their look, object names and
 * key handling stay the same. The functions keep no state: each creates or changes widgets under
 * the parent it is given, and Qt's parent ownership frees them. CriarCabecalhoComissao puts the
 * smaller pieces together into the header and returns plain pointers to them.
 */
#include "commercial/commissions/ControlesComissao.h"

#include "framework/core/Decimal.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormBase.h"
#include "framework/data/FormatoCampo.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

QString ValorComissao(const Decimal &valor) { return FormatarNumero(QStringLiteral("#,##0.00"), valor); }

// A largura of 0 or less sets no fixed width and leaves the size to the layout. Read-only edits
// also refuse the focus, so Tab passes over the descriptions.
QLineEdit *EditComissao(QWidget *pai, const char *nome, int largura, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setFixedWidth(largura);
    if (somenteLeitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QToolButton *BotaoListaComissao(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void FiltrarPercentual(QLineEdit *edit)
{
    edit->setMaxLength(12);
    // The handler holds a QPointer because it may be called after the edit is destroyed; the
    // pointer is then null and the key is left alone.
    InstalarRotinaTecla(edit, [e = QPointer<QLineEdit>(edit)](QChar &tecla) {
        if (!e || tecla.unicode() < 0x20) return;   // Backspace, Enter, Esc keep their meaning
        // A null QChar discards the key. With "5" typed and the cursor after it, "-" is dropped;
        // with the cursor at 0 it is accepted and gives "-5".
        FiltrarTeclaValor(tecla, e->text(), true, false);
        // the minus sign only at the start
        if (tecla == QLatin1Char('-') && (e->cursorPosition() > 0 || e->text().contains(QLatin1Char('-')))) tecla = QChar();
    });
    TCompCtrl::Create(edit);
}

QTableWidget *GradeComissao(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// The row must already exist, so callers set the row count first. The grid owns each item and
// deletes the one it replaces.
void PreencherLinhaGrade(QTableWidget *grade, int linha, const QStringList &textos, const QList<int> &direita)
{
    for (int c = 0; c < textos.size(); ++c) {
        auto *item = new QTableWidgetItem(textos.at(c));
        if (direita.contains(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(linha, c, item);
    }
}

// Alterar, gravar and buscar come back unconnected, for the window to wire.
TCabecalhoComissao CriarCabecalhoComissao(TFormBase *janela, QVBoxLayout *layout, const QString &titulo, const char *nomeCodigo)
{
    TCabecalhoComissao c;
    QWidget *corpo = janela->corpo();
    auto *cabecalho = new QHBoxLayout;
    c.painel = new QLabel(QStringLiteral(" Código => "), corpo);
    c.painel->setObjectName(QStringLiteral("PanelCodigo"));
    c.painel->setStyleSheet(QStringLiteral("font-weight: bold"));
    c.codigo = EditComissao(corpo, nomeCodigo, 0, true);
    c.codigo->hide();
    c.descricao = EditComissao(corpo, "EditRCADes", 0, true);
    cabecalho->addWidget(new QLabel(titulo, corpo));
    cabecalho->addWidget(c.descricao, 1);
    cabecalho->addWidget(c.painel);
    cabecalho->addWidget(c.codigo);
    layout->addLayout(cabecalho);
    layout->addWidget(CriarBarraCadastro(janela, {BotaoAlterar, BotaoGravar, BotaoBuscar, BotaoAjuda, BotaoSair}));
    // BotaoBarra finds the buttons by name, so the toolbar has to be created before these lines.
    c.alterar = BotaoBarra(janela, QStringLiteral("tbAlterar"));
    c.gravar = BotaoBarra(janela, QStringLiteral("tbGravar"));
    c.buscar = BotaoBarra(janela, QStringLiteral("tbBuscar"));
    c.ajuda = BotaoBarra(janela, QStringLiteral("tbAjuda"));
    c.sair = BotaoBarra(janela, QStringLiteral("tbSair"));
    janela->protegerAcao(c.alterar, TDireito::Alterar);
    janela->protegerAcao(c.gravar, TDireito::Alterar);
    QObject::connect(c.ajuda, &QToolButton::clicked, janela, [janela] { AbrirTopicoAjuda(janela->topicoAjudaJanela()); });
    QObject::connect(c.sair, &QToolButton::clicked, janela, &QWidget::close);
    return c;
}

// Code 42 shows as 00000042; eight is a minimum width, so a nine-digit code is shown whole.
void MostrarCodigoCategoria(QLabel *painel, int categoria)
{
    painel->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(categoria, 8, 10, QLatin1Char('0')));
}
