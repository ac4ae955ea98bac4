/*
 * Reverses the custody of cheques belonging to any company. The base window selects and marks the
 * rows; this class restricts the charge type lookup to cheques, lists the ones in custody and
 * passes the marked ones to TServicoCustodia. Cheques that could not be reversed come back as
 * notices, not as an exception, so the rest of the batch can still go through. Because the list
 * crosses companies, the company code travels with each document code from the query to the
 * service.
 */
#include "finance/cash/FormEstCustCheque.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEstCustCheque::TFormEstCustCheque(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormEstCustCheque"), false, pai)
{
    ComboData->setCurrentIndex(1);   // "Dt. Vencimento"
    GroupEstorno = new QGroupBox(QStringLiteral("Dados do Estorno"), corpo());
    GroupEstorno->setObjectName(QStringLiteral("GroupEstorno"));
    auto *linha = new QHBoxLayout(GroupEstorno);
    CBCompetencia = new QCheckBox(QStringLiteral("Mesma da Antecipação"), GroupEstorno);
    CBCompetencia->setObjectName(QStringLiteral("CBCompetencia"));
    CBCompetencia->setChecked(true);
    DTPcompetencia = DataFiltro(QStringLiteral("DTPcompetencia"), GroupEstorno, SelecionarValor(QStringLiteral("select current_date")).toDate());
    DTPcompetencia->setEnabled(false);
    linha->addWidget(new QLabel(QStringLiteral("Data de Competência"), GroupEstorno));
    linha->addWidget(DTPcompetencia);
    linha->addWidget(CBCompetencia);
    linha->addStretch(1);
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertWidget(2, GroupEstorno);
    connect(CBCompetencia, &QCheckBox::toggled, this, [this](bool marcado) { DTPcompetencia->setEnabled(!marcado); });
    // the company decides whether the competence date may differ from the custody's
    const bool alteraCompetencia = ValorTexto(SelecionarValor(QStringLiteral("select conf_alt_comp_est_ant from conf where confempparcod = :0"),
                                                              EmpresaAtual))
                                       .trimmed() == QLatin1String("S");
    // The handler is already connected here. With "S" the box goes from checked to unchecked, the
    // signal fires and the date becomes enabled; with any other value nothing changes and the date
    // stays disabled, as set above.
    CBCompetencia->setChecked(!alteraCompetencia);
    GroupEstorno->setVisible(alteraCompetencia);

    // cheques only; a charge type chosen selects again
    if (auto *lookup = EditTCCod->findChild<TCriadorLookup *>()) {
        // The provider answers per kind of request: the description query takes an exact code, the
        // list query a pattern on the description, and other kinds get an empty text. Both queries
        // need the tctdoc='CH' condition, or a typed code could bring in a charge type the list
        // does not offer.
        lookup->ProvedorSQL = [](QWidget *, int tipo, QString &sql) {
            sql = tipo == slDescricao ? QStringLiteral("select tcdes from tc where tccod=:0 and tctdoc='CH' ")
                  : tipo == slLista   ? QStringLiteral("select tccod,tcdes from tc where tcdes like :0 and tctdoc='CH' order by tcdes ")
                                      : QString();
        };
    }
    EditTCCod->setMaxLength(3);
    // The description changes when the lookup resolves a code, which makes this the moment to
    // select again. An emptied description is skipped, so clearing the charge type does not run
    // the query.
    connect(EditTCDes, &QLineEdit::textChanged, this, [this](const QString &descricao) {
        if (!descricao.isEmpty()) ExecutarTratandoExcecao([this] { Selecionar(); });
    });
    AplicarLado();
}

void TFormEstCustCheque::AplicarLado()
{
    // the menu opens the receivable side
    setWindowTitle(TipoBaixa == QLatin1String("RECEBER") ? QStringLiteral("Estorno de Custódia de cheque a Receber")
                                                         : QStringLiteral("Estorno de Custódia de cheque a Pagar"));
    PanelTitulo->setText(QStringLiteral("ESTORNO DE CUSTÓDIA DE CHEQUES [v21.12.09.01]"));
}

QString TFormEstCustCheque::SQLLista() const
{
    // cheques in custody of every company
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docsta in ('CS')"), QString(), true);
}

// The base would bind the logged company, but this list covers every company and so binds no value
// of its own. Change this together with SQLLista, since values and placeholders must match.
QVariantList TFormEstCustCheque::ValoresLista() const
{
    return {};
}

void TFormEstCustCheque::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione pelo menos um documento."), [this](TDataSet &marcados) {
            // The keys are copied out of the dataset before the question. A document code is
            // paired with its own row's company, as the logged company may be a different one.
            QList<TDocumentoEmpresa> cheques;
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo())
                cheques << TDocumentoEmpresa{marcados.campo(QStringLiteral("doccod")).inteiro(), marcados.campo(QStringLiteral("docempparcod")).inteiro()};
            if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de custódia dos cheques marcados?"), tmConfirmacao) != mrYes)
                return;
            const QStringList avisos = TServicoCustodia().EstornarCustodiaPorEmpresa(cheques, CBCompetencia->isChecked(), DTPcompetencia->date());
            if (!avisos.isEmpty())
                MostrarMensagem(QStringLiteral("Cheques não estornados:\n\n") + avisos.join(QStringLiteral("\n\n")), tmAdvertencia);
        },
        tmInformacao);
}
