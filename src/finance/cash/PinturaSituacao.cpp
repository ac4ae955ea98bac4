/*
 * Turns a document status into a colour and uses that one rule both for the rows of a grid and for
 * the legend that explains them, so a colour changed in CorSituacaoDocumento changes in both. The
 * delegate reads the status from the dataset row with the same number as the view row, and refers
 * to a dataset it does not own.
 */
#include "finance/cash/PinturaSituacao.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/PintorGrade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

QColor CorSituacaoDocumento(const QString &status)
{
    // Padded status values still match; an empty or unlisted status falls through to black.
    const QString s = status.trimmed();
    if (s == QLatin1String("AN")) return QColor(Qt::blue);
    if (s == QLatin1String("DR")) return QColor(Qt::red);
    if (s == QLatin1String("AC")) return QColor(0, 128, 0);
    return QColor(Qt::black);
}

QWidget *LegendaSituacaoDocumento(QWidget *pai)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QStringLiteral("LegendaSituacao"));
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Legenda - Situação:"), w));
    for (const auto &[status, texto] : {std::pair{"AN", "Antecipados"}, std::pair{"DR", "Devolvidos Reapresentáveis"},
                                        std::pair{"AC", "Aguardando Compensação"}}) {
        // The texts are narrow literals with accented letters, hence fromUtf8. Each label is named
        // after its status, as in LegendaSituacaoDR.
        auto *l = new QLabel(QString::fromUtf8(texto), w);
        l->setObjectName(QStringLiteral("LegendaSituacao") + QLatin1String(status));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, CorSituacaoDocumento(QString::fromLatin1(status)));
        l->setPalette(p);
        h->addWidget(l);
    }
    h->addStretch(1);
    return w;
}

TPintorSituacao::TPintorSituacao(TDataSet &lista, QObject *pai) : QStyledItemDelegate(pai), m_lista(lista) {}

QColor TPintorSituacao::CorFonte(int linha) const
{
    // A closed list or a row out of range is black, and so is a list without the docsta field,
    // which is treated as an empty status.
    if (!m_lista.ativo() || linha < 0 || linha >= m_lista.quantidadeRegistros()) return Qt::black;
    const TCampo *sta = m_lista.localizarCampo(QStringLiteral("docsta"));
    return CorSituacaoDocumento(sta ? m_lista.valorNaPosicao(linha, *sta).toString() : QString());
}

void TPintorSituacao::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    PintarCelulaGrade(pintor, opcao, indice, CorFonte(indice.row()));
}
