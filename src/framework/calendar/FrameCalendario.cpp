#include "framework/calendar/FrameCalendario.h"

#include "framework/calendar/FramePainelMeses.h"
#include "framework/text/MesUtil.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TFrameCalendario::TFrameCalendario(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrameCalendario"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    QFont negrito = Panel1->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    Panel1->setFont(negrito);
    l->addWidget(Panel1);

    auto *dias = new QWidget(this);
    auto *grade = new QGridLayout(dias);
    grade->setSpacing(1);
    static const char *const semana[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
    for (int d = 0; d < 7; ++d) {
        auto *cab = new QLabel(QString::fromUtf8(semana[d]), dias);
        cab->setAlignment(Qt::AlignCenter);
        grade->addWidget(cab, 0, d);
    }
    for (int w = 0; w < SemanasCalendario; ++w) {
        auto *linha = new QWidget(dias);
        linha->setObjectName(QStringLiteral("PanelSemana%1").arg(w));
        auto *hl = new QHBoxLayout(linha);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->setSpacing(1);
        for (int d = 1; d <= 7; ++d) {
            auto *p = new QLabel(linha);
            p->setObjectName(QStringLiteral("PanelDia%1%2").arg(w).arg(d));
            p->setAlignment(Qt::AlignCenter);
            p->setMinimumSize(36, 28);
            p->setAutoFillBackground(true);
            p->installEventFilter(this);
            hl->addWidget(p);
        }
        grade->addWidget(linha, w + 1, 0, 1, 7);
    }
    l->addWidget(dias, 1);

    LabelHoje = new QLabel(this);
    LabelHoje->setObjectName(QStringLiteral("LabelHoje"));
    l->addWidget(LabelHoje);

    FramePainelMeses1 = new TFramePainelMeses(this);
    FramePainelMeses1->setObjectName(QStringLiteral("FramePainelMeses1"));
    l->addWidget(FramePainelMeses1);
}

QLabel *TFrameCalendario::PainelDia(int semana, int diaSemana) const
{
    return findChild<QLabel *>(QStringLiteral("PanelDia%1%2").arg(semana).arg(diaSemana));
}

void TFrameCalendario::DefinirData(const QDate &data)
{
    FramePainelMeses1->AoMudarPeriodo = [this](const QDate &inicio, const QDate &) {
        mostrarMes(DataNoMesEscolhido(m_dataAtual, inicio.year(), inicio.month()));
    };
    FramePainelMeses1->DefinirData(data);
    mostrarMes(data);
}

void TFrameCalendario::Atualizar() { mostrarMes(m_dataAtual); }

void TFrameCalendario::mostrarMes(const QDate &data)
{
    m_dataAtual = data;
    m_mes = data.month();
    if (AoMudarMes) AoMudarMes(data.month(), data.year());
    Panel1->setText(TMesUtil::NomeMes(data.month()) + QStringLiteral(" de ") + QString::number(data.year()));
    LabelHoje->setText(QStringLiteral("Hoje: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_primeiraData = InicioGradeCalendario(data);
    for (int w = 0; w < SemanasCalendario; ++w) {
        for (int d = 1; d <= 7; ++d) {
            const int i = 7 * w + d - 1;
            QLabel *painel = PainelDia(w, d);
            if (!painel) continue;
            TInfoPainel celula;
            celula.Painel = painel;
            celula.Data = m_primeiraData.addDays(i);
            celula.Desabilitado = celula.Data.dayOfWeek() == 7;
            if (AoCriarDia) AoCriarDia(celula);
            m_celulas[size_t(i)] = celula;
            Pintar(m_celulas[size_t(i)]);
        }
    }
}

TInfoPainel *TFrameCalendario::CelulaDaData(const QDate &data)
{
    for (TInfoPainel &c : m_celulas)
        if (c.Painel && c.Data == data) return &c;
    return nullptr;
}

void TFrameCalendario::Pintar(TInfoPainel &celula)
{
    QLabel *p = celula.Painel;
    if (!p) return;
    p->setText(QString::number(celula.Data.day()));
    const bool foraDoMes = celula.Data.month() != m_mes;
    QString estilo;
    if (foraDoMes || celula.Desabilitado) {
        estilo = QStringLiteral("color: silver; background-color: palette(window);");
        p->setCursor(Qt::ArrowCursor);
    } else {
        estilo = celula.Marcado ? QStringLiteral("color: yellow; background-color: navy;")
                                : QStringLiteral("color: black; background-color: palette(window);");
        p->setCursor(Qt::PointingHandCursor);
    }
    estilo += celula.Data == QDate::currentDate() ? QStringLiteral(" border: 1px solid black;") : QStringLiteral(" border: none;");
    p->setStyleSheet(estilo);
}

void TFrameCalendario::clicarPainel(QLabel *painel)
{
    // the week and weekday digits follow "PanelDia" in the panel's name
    const QString nome = painel->objectName();
    if (nome.size() < 10) return;
    const int semana = nome.at(8).digitValue();
    const int diaSemana = nome.at(9).digitValue();
    if (semana < 0 || semana >= SemanasCalendario || diaSemana < 1 || diaSemana > 7) return;
    const int i = 7 * semana + diaSemana - 1;
    TInfoPainel &celula = m_celulas[size_t(i)];
    if (celula.Desabilitado || celula.Painel != painel || !AoClicarDia) return;
    AoClicarDia(celula);
    Pintar(m_celulas[size_t(i)]);
}

bool TFrameCalendario::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (auto *p = qobject_cast<QLabel *>(objeto); p && p->objectName().startsWith(QLatin1String("PanelDia"))) {
            clicarPainel(p);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
