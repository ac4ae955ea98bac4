/*
 * Reverses anticipations of receivable titles. The base window runs the query, the marking and the
 * total, while this class supplies the list's conditions, the date controls and the action on the
 * marked rows. The constructor reads the company's setting once, and the resulting check box and
 * date are read again only when Estornar hands the marked rows to TDMDoc.
 */
#include "finance/cash/FormEstAnt.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFormEstAnt::TFormEstAnt(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormEstAnt"), false, pai)
{
    ComboData->setCurrentIndex(1);
    GrupoEstorno = new QGroupBox(QStringLiteral("Dados do Estorno"), corpo());
    GrupoEstorno->setObjectName(QStringLiteral("GrupoEstorno"));
    auto *linha = new QHBoxLayout(GrupoEstorno);
    CBCompetencia = new QCheckBox(QStringLiteral("Mesma da Antecipação"), GrupoEstorno);
    CBCompetencia->setObjectName(QStringLiteral("CBCompetencia"));
    DTPcompetencia = DataFiltro(QStringLiteral("DTPcompetencia"), GrupoEstorno, SelecionarValor(QStringLiteral("select current_date")).toDate());
    linha->addWidget(new QLabel(QStringLiteral("Data de Conciliação"), GrupoEstorno));
    linha->addWidget(DTPcompetencia);
    linha->addWidget(CBCompetencia);
    linha->addStretch(1);
    // Index 2 puts the group between the filters and the grid: the base layout holds the toolbar
    // at 0, the filters at 1 and the grid at 2.
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertWidget(2, GrupoEstorno);
    // unless the company allows another date, every reversal takes the date of its anticipation
    const bool alterar = ValorTexto(SelecionarValor(QStringLiteral("select conf_alt_comp_est_ant from conf where confempparcod = :0"), EmpresaAtual))
                             .trimmed() == QLatin1String("S");
    CBCompetencia->setChecked(!alterar);
    GrupoEstorno->setVisible(alterar);
    // The toggled handler is connected only on the next line, so the setChecked above does not
    // reach it and the date's first state has to be set here.
    DTPcompetencia->setEnabled(!CBCompetencia->isChecked());
    connect(CBCompetencia, &QCheckBox::toggled, this, [this](bool marcado) { DTPcompetencia->setEnabled(!marcado); });
    AplicarLado();
}

void TFormEstAnt::AplicarLado()
{
    setWindowTitle(QStringLiteral("Estorno de Custódia de Títulos a Receber"));
    PanelTitulo->setText(QStringLiteral("ESTORNO DE ANTECIPAÇÃO [v21.12.09.01]"));
}

QString TFormEstAnt::SQLLista() const
{
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docdbai is null and docsta in ('AN')"));
}

void TFormEstAnt::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione pelo menos um Documento"), [this](TDataSet &marcados) {
            // Every marked row is checked before the question is asked, so one value of 0 or less
            // refuses the whole batch. The exception leaves the lambda and ExecutarSobreMarcados
            // shows its text.
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo())
                if (marcados.campo(QStringLiteral("valor_pag")).decimal() <= Decimal(0))
                    throw Excecao(QStringLiteral("O valor do Estorno deve ser maior que zero."));
            if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de antecipação dos documentos marcados?"), tmConfirmacao) != mrYes)
                return;
            // The date goes along even when the box is checked. An invalid QTime beside a valid
            // date makes Qt use midnight.
            TDMDoc().EstornarAntecipacaoDocumentos(marcados, CBCompetencia->isChecked(), QDateTime(DTPcompetencia->date(), QTime()));
        },
        tmAdvertencia);
}
