#include "framework/calendar/FormCalendarioFeriado.h"

#include "framework/calendar/FormFeriado.h"
#include "framework/calendar/FrameCalendario.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormCalendarioFeriado::TFormCalendarioFeriado(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCalendarioFeriado"));
    setWindowTitle(QStringLiteral("Manutenção de Feriados"));
    auto *l = new QVBoxLayout(corpo());

    auto *titulo = new QLabel(QStringLiteral("FERIADOS[v17.09.20.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    l->addWidget(titulo);

    auto *informacao = new QGroupBox(QStringLiteral("Informação"), corpo());
    informacao->setObjectName(QStringLiteral("GroupBoxInformacao"));
    auto *li = new QVBoxLayout(informacao);
    li->addWidget(new QLabel(QStringLiteral("Clique em um dia para adicionar/remover/alterar um Feriado"), informacao));
    l->addWidget(informacao);

    auto *meio = new QHBoxLayout;
    FrameCalendario1 = new TFrameCalendario(corpo());
    FrameCalendario1->setObjectName(QStringLiteral("FrameCalendario1"));
    MemoFeriados = new QPlainTextEdit(corpo());
    MemoFeriados->setObjectName(QStringLiteral("MemoFeriados"));
    MemoFeriados->setReadOnly(true);
    MemoFeriados->setMinimumWidth(220);
    meio->addWidget(FrameCalendario1, 3);
    meio->addWidget(MemoFeriados, 1);
    l->addLayout(meio, 1);

    FrameCalendario1->AoMudarMes = [this](int mes, int ano) { AoMudarMes(mes, ano); };
    FrameCalendario1->AoCriarDia = [this](TInfoPainel &c) { AoCriarDia(c); };
    FrameCalendario1->AoClicarDia = [this](TInfoPainel &c) { AoClicarDia(c); };
}

void TFormCalendarioFeriado::FormCreate(QObject *sender)
{
    TFormBase::FormCreate(sender);
    try {
        FrameCalendario1->DefinirData(QDate::currentDate());
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}

void TFormCalendarioFeriado::AoMudarMes(int mes, int ano)
{
    // read again at every month shown, so what other users changed shows too
    m_feriados.Carregar(m_dm.Feriados());
    m_feriados.FiltrarMes(mes, ano);
    MemoFeriados->setPlainText(m_feriados.LinhasMemo().join(u'\n'));
}

void TFormCalendarioFeriado::AoCriarDia(TInfoPainel &celula)
{
    celula.Marcado = m_feriados.FeriadoDaData(celula.Data) != nullptr;
}

void TFormCalendarioFeriado::AoClicarDia(TInfoPainel &celula)
{
    try {
        bool existente = false;
        const TRegistroFeriado registro = m_feriados.RegistroParaData(celula.Data, existente);
        if (existente) TDMFeriado::VerificarAlteracao(registro);
        TFormFeriado dialogo(m_dm, registro, existente, celula.Data.year(), this);
        dialogo.exec();
        if (dialogo.resultado() == TFormFeriado::ResultadoSalvo) celula.Marcado = true;
        else if (dialogo.resultado() == TFormFeriado::ResultadoRemovido) celula.Marcado = false;
        FrameCalendario1->Atualizar();
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
