/*
 * Simulates prices for one book and product, both taken from the public fields Livro and Produto,
 * which must be set before Calcular runs. The constructor only builds the window with an empty
 * table and computes nothing. Enter in the base price reaches keyPressEvent, which runs Calcular;
 * that hands the typed text to SimularPreco and spreads the returned rows over the read-only
 * fields, the column headings and the table.
 */
#include "pricing/formation/FormPrecoSimulacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/forms/Ajuda.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/text/TextoParaValor.h"
#include "pricing/formation/SimulacaoPreco.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

TFormPrecoSimulacao::TFormPrecoSimulacao(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormPrecoSimulacao"));
    setWindowTitle(QStringLiteral("Simulação de Preço [v15.03.10.01]"));
    setWindowFlag(Qt::Window);
    auto *v = new QVBoxLayout(this);
    auto *dados = new QGroupBox(QStringLiteral("Dados do Produto"), this);
    auto *g = new QGridLayout(dados);
    auto edit = [dados](const char *nome, bool somenteLeitura) {
        auto *e = new QLineEdit(dados);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(somenteLeitura);
        return e;
    };
    EditLPCod = edit("EditLPCod", true);
    EditLPDes = edit("EditLPDes", true);
    EditProCod = edit("EditProCod", true);
    EditProDes = edit("EditProDes", true);
    EditPrecoBase = edit("EditPrecoBase", false);
    // Focus events go to the edit itself, so the dialog sees them in eventFilter only through this
    // registration.
    EditPrecoBase->installEventFilter(this);
    // Digits and dots, then at most one comma with decimals: "1.234,56" can be typed, a second
    // comma cannot. Empty text passes too.
    EditPrecoBase->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*,?[0-9]*")), EditPrecoBase));
    g->addWidget(new QLabel(QStringLiteral("Livro")), 0, 0);
    g->addWidget(EditLPCod, 0, 1);
    g->addWidget(EditLPDes, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Produto")), 1, 0);
    g->addWidget(EditProCod, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição")), 1, 2);
    g->addWidget(EditProDes, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Preço Base")), 2, 0);
    g->addWidget(EditPrecoBase, 2, 1);
    v->addWidget(dados);
    auto *sim = new QGroupBox(QStringLiteral("Simulação"), this);
    auto *vs = new QVBoxLayout(sim);
    DBGridSim = new QTableWidget(0, 10, sim);
    DBGridSim->setObjectName(QStringLiteral("DBGridSim"));
    DBGridSim->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList t{QStringLiteral("Embalagem"), QStringLiteral("Mult")};
    // These labels also create the header items that Calcular later renames through
    // horizontalHeaderItem, which would give null without them.
    for (int n = 1; n <= 8; ++n) t << QStringLiteral("Preço %1").arg(n);
    DBGridSim->setHorizontalHeaderLabels(t);
    vs->addWidget(DBGridSim);
    v->addWidget(sim, 1);
    resize(820, 360);
}

void TFormPrecoSimulacao::Calcular()
{
    const auto linhas = SimularPreco(Livro, Produto, TextoParaValor(EditPrecoBase->text()));
    // With no rows the table empties, while the product fields and headings keep their earlier
    // texts.
    DBGridSim->setRowCount(int(linhas.size()));
    if (!linhas.empty()) {
        EditLPCod->setText(QString::number(linhas[0].lpcod));
        EditLPDes->setText(linhas[0].lpdes);
        EditProCod->setText(QString::number(linhas[0].procod));
        EditProDes->setText(linhas[0].prodes);
        for (int n = 0; n < 8; ++n) DBGridSim->horizontalHeaderItem(2 + n)->setText(linhas[0].coldes[size_t(n)]);
    }
    for (int i = 0; i < int(linhas.size()); ++i) {
        const TLinhaSimulacao &s = linhas[size_t(i)];
        QStringList t{s.uvedes, s.uvemult.paraTextoBR(2)};
        // A column without a price stays blank, so it can't be mistaken for a price of zero. Price
        // n lands in table column 2 + n, after packaging and multiplier.
        for (int n = 0; n < 8; ++n) t << (s.precos[size_t(n)] ? s.precos[size_t(n)]->paraTextoBR(2) : QString());
        for (int k = 0; k < t.size(); ++k) DBGridSim->setItem(i, k, new QTableWidgetItem(t[k]));
    }
}

bool TFormPrecoSimulacao::eventFilter(QObject *objeto, QEvent *evento)
{
    // the base price is highlighted while it has the focus
    if (objeto == EditPrecoBase && evento->type() == QEvent::FocusIn) DestacarCampo(EditPrecoBase);
    if (objeto == EditPrecoBase && evento->type() == QEvent::FocusOut) RestaurarCorCampo(EditPrecoBase);
    // The event is passed on, so the edit still does its own focus handling.
    return QDialog::eventFilter(objeto, evento);
}

void TFormPrecoSimulacao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(TopicoAjuda);
        return;
    }
    // Handled before QDialog sees the key, as its own handling of Enter would press a default
    // button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (EditPrecoBase->hasFocus()) {
            ExecutarTratandoExcecao([this] { Calcular(); });
            // With the text selected, the next price typed replaces this one.
            EditPrecoBase->selectAll();
        } else {
            // Outside the base price Enter moves on like Tab.
            focusNextChild();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}
