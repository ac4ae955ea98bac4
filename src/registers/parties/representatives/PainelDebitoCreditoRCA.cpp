#include "registers/parties/representatives/PainelDebitoCreditoRCA.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *caixa(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setText(QStringLiteral("0,00"));
    return e;
}

} // namespace

TPainelDebitoCreditoRCA::TPainelDebitoCreditoRCA(QWidget *pai) : QGroupBox(QStringLiteral("Posição do Débito / Crédito"), pai)
{
    setObjectName(QStringLiteral("GroupDebitoCredito"));
    auto *g = new QGridLayout(this);
    static const char *grupos[] = {"Pedido", "Faturado", "Devolvido", "Bonificação", "Troca"};
    static const char *nomes[] = {"PV", "Fat", "Devol", "Bonif", "Troca"};
    static const char *colunas[] = {"Vlr Tab.", "Vlr Ven.", "R$ Déb/Créd", "% Déb/Créd"};
    static const char *sufixos[] = {"VlTab", "Vl", "VlDebCred", "PercDebCred"};
    for (int c = 0; c < 4; ++c) g->addWidget(new QLabel(QString::fromUtf8(colunas[c]), this), 0, c + 1);
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(grupos[i]), this), i + 1, 0);
        for (int c = 0; c < 4; ++c) {
            QLineEdit *e = caixa(this, QStringLiteral("Edit%1%2").arg(QString::fromLatin1(nomes[i]), QString::fromLatin1(sufixos[c])));
            m_caixas << e;
            g->addWidget(e, i + 1, c + 1);
        }
    }
    // summary row: the five amounts, then the balance and the extra amounts
    g->addWidget(new QLabel(QStringLiteral("R$ Déb/Créd"), this), 6, 0);
    auto *resumo = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        QLineEdit *e = caixa(this, QStringLiteral("EditResumo%1").arg(QString::fromLatin1(nomes[i])));
        e->setToolTip(QString::fromUtf8(grupos[i]));
        m_resumo << e;
        resumo->addWidget(e);
    }
    g->addLayout(resumo, 6, 1, 1, 4);
    auto rotulada = [&](int linha, int coluna, const char *texto, const char *nome) {
        g->addWidget(new QLabel(QString::fromUtf8(texto), this), linha, coluna);
        QLineEdit *e = caixa(this, QString::fromLatin1(nome));
        g->addWidget(e, linha, coluna + 1);
        return e;
    };
    EditSaldo = rotulada(7, 0, "Saldo", "EditSaldo");
    EditVlExtra = rotulada(7, 2, "Déb/Créd C.Corrente", "EditVlExtra");
    EditBonusPV = rotulada(8, 0, "Déb/Créd Bonus PV", "EditBonusPV");
    EditBonusNF = rotulada(8, 2, "Déb/Créd Bonus NF", "EditBonusNF");
}

void TPainelDebitoCreditoRCA::Mostrar(const TDebitoCreditoRCA &dc)
{
    for (int i = 0; i < 5; ++i) {
        for (int c = 0; c < 4; ++c) Caixa(i, c)->setText(FormatarDebitoCreditoRCA(dc.grupo(i, c)));
        Resumo(i)->setText(FormatarDebitoCreditoRCA(dc.grupo(i, 2)));
    }
    EditSaldo->setText(FormatarDebitoCreditoRCA(dc.saldo()));
    QPalette p = EditSaldo->palette();
    p.setColor(QPalette::Text, dc.saldo().negativo() ? QColor(Qt::red) : QColor(Qt::black));
    EditSaldo->setPalette(p);
    EditVlExtra->setText(FormatarDebitoCreditoRCA(dc.vlExtra()));
    EditBonusPV->setText(FormatarDebitoCreditoRCA(dc.bonusPV()));
    EditBonusNF->setText(FormatarDebitoCreditoRCA(dc.bonusNF()));
}
