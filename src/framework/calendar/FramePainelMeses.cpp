#include "framework/calendar/FramePainelMeses.h"

#include "framework/calendar/GradeCalendario.h"
#include "framework/text/MesUtil.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
QToolButton *botao(QWidget *pai, const QString &nome, const QString &legenda, const QString &dica = QString())
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(legenda);
    b->setToolTip(dica);
    b->setAutoRaise(true);   // flat
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

TFramePainelMeses::TFramePainelMeses(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FramePainelMeses"));
    static const char *const curtos[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);

    sbAntAno = botao(this, QStringLiteral("sbAntAno"), QStringLiteral("<<"), QStringLiteral("Ano anterior"));
    lbAno = new QLabel(this);
    lbAno->setObjectName(QStringLiteral("lbAno"));
    lbAno->setAlignment(Qt::AlignCenter);
    lbAno->setMinimumWidth(40);
    sbProxAno = botao(this, QStringLiteral("sbProxAno"), QStringLiteral(">>"), QStringLiteral("Próximo ano"));
    sbAntMes = botao(this, QStringLiteral("sbAntMes"), QStringLiteral("<<"), QStringLiteral("Mês anterior"));
    sbProxMes = botao(this, QStringLiteral("sbProxMes"), QStringLiteral(">>"), QStringLiteral("Próximo mês"));
    l->addWidget(sbAntAno);
    l->addWidget(lbAno);
    l->addWidget(sbProxAno);
    l->addSpacing(8);
    l->addWidget(sbAntMes);
    m_grupo = new QButtonGroup(this);
    m_grupo->setExclusive(true);
    for (int m = 1; m <= 12; ++m) {
        QToolButton *b = botao(this, QStringLiteral("sb%1").arg(m), QString::fromUtf8(curtos[m - 1]), TMesUtil::NomeMes(m));
        b->setCheckable(true);
        b->setProperty("Tag", m);
        m_grupo->addButton(b, m);
        sb[m - 1] = b;
        l->addWidget(b);
    }
    l->addWidget(sbProxMes);
    l->addStretch(1);

    connect(sbAntAno, &QToolButton::clicked, this, [this] { mudar(m_inicio.addYears(-1)); });
    connect(sbProxAno, &QToolButton::clicked, this, [this] { mudar(m_inicio.addYears(1)); });
    connect(sbAntMes, &QToolButton::clicked, this, [this] { mudar(m_inicio.addMonths(-1)); });
    connect(sbProxMes, &QToolButton::clicked, this, [this] { mudar(m_inicio.addMonths(1)); });
    connect(m_grupo, &QButtonGroup::idClicked, this, [this](int mes) { mudar(QDate(m_inicio.year(), mes, 1)); });

    mostrar(QDate::currentDate());
}

void TFramePainelMeses::mostrar(const QDate &data)
{
    m_inicio = PrimeiroDiaMes(data);
    m_fim = UltimoDiaMes(data);
    sb[m_inicio.month() - 1]->setChecked(true);
    lbAno->setText(QString::number(m_inicio.year()));
}

void TFramePainelMeses::mudar(const QDate &data)
{
    mostrar(data);
    if (AoMudarPeriodo) AoMudarPeriodo(m_inicio, m_fim);
}

void TFramePainelMeses::DefinirData(const QDate &data)
{
    if (data.isValid()) mostrar(data);
}

void TFramePainelMeses::Habilitar(bool habilitado)
{
    lbAno->setEnabled(habilitado);
    for (QToolButton *b : sb) b->setEnabled(habilitado);
    for (QToolButton *b : {sbAntAno, sbProxAno, sbAntMes, sbProxMes}) b->setEnabled(habilitado);
}
