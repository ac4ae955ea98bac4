#include "registers/parties/customers/PainelProtecoesCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "registers/parties/customers/DMCli.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

TPainelProtecoesCli::TPainelProtecoesCli(TDMCli *dm, QWidget *pai) : TGrupoFilhoCliente(QStringLiteral("Proteções ao Crédito"), dm, true, pai)
{
    setObjectName(QStringLiteral("GroupProtecoes"));
    EditCliPCredCod = criarCodigo("EditCliPCredCod", "bbPCred", "EditPCredDes", QStringLiteral("select pcreddes from pcred where pcredcod =:0;"),
                                  QStringLiteral("select pcredcod,pcreddes from pcred where pcreddes like :0 order by pcreddes"), &bbPCred,
                                  &EditPCredDes);
    EditCliPCredObs = criarEdit("EditCliPCredObs", 254);
    m_form->addRow(QStringLiteral("Código"), linha({EditCliPCredCod, bbPCred, EditPCredDes}));
    m_form->addRow(QStringLiteral("Observação"), EditCliPCredObs);
    definirChave(EditCliPCredCod);
    definirUltimo(EditCliPCredObs);
    ligar("clipcredpcredcod", EditCliPCredCod);
    definirGrade(&filhos().DsCliPCred, {QStringLiteral("clipcredpcredcod|Código"), QStringLiteral("CliPCredDes|Descrição"), QStringLiteral("clipcredobs")});
}

QString TPainelProtecoesCli::chaveDaLinha() const { return filhos().QueryCliPCred.campo(QStringLiteral("clipcredpcredcod")).texto(); }

void TPainelProtecoesCli::carregar() { EditCliPCredObs->setText(filhos().QueryCliPCred.campo(QStringLiteral("clipcredobs")).texto()); }

bool TPainelProtecoesCli::localizar(const QString &chave)
{
    return filhos().LocalizarProtecao(chave);
}

void TPainelProtecoesCli::gravar()
{
    filhos().GravarProtecao(EditCliPCredCod->text(), EditCliPCredObs->text());
}
