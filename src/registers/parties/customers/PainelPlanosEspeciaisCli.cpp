#include "registers/parties/customers/PainelPlanosEspeciaisCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "registers/parties/customers/DMCli.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

TPainelPlanosEspeciaisCli::TPainelPlanosEspeciaisCli(TDMCli *dm, QWidget *pai)
    : TGrupoFilhoCliente(QStringLiteral("Planos de Pagamento Especiais"), dm, true, pai)
{
    setObjectName(QStringLiteral("GroupPlanosEspeciais"));
    EditCliPlPgCod = criarCodigo("EditCliPlPgCod", "bbPlPg", "EditPlPgDes",
                                 QStringLiteral("select plpgdes from plpg where plpgcod = :0       and plpgdisp='S'       and plpgtipo = 'E' "),
                                 QStringLiteral("select plpgcod,plpgdes from plpg where plpgdes like :0       and plpgdisp='S'       and plpgtipo = 'E' "
                                                "order by plpgdes"),
                                 &bbPlPg, &EditPlPgDes);
    bbNovoPlPg = criarBotaoCadastro("bbNovoPlPg", QStringLiteral("formpp"));
    // Enter here confirms the plan typed beside it
    EditConfirmaPlPg = criarEdit("EditConfirmaPlPg", 1);
    EditConfirmaPlPg->setPlaceholderText(QStringLiteral("Enter confirma"));
    m_form->addRow(QStringLiteral("Plano"), linha({EditCliPlPgCod, bbPlPg, bbNovoPlPg, EditPlPgDes, EditConfirmaPlPg}));
    definirChave(EditCliPlPgCod);
    definirUltimo(EditConfirmaPlPg);
    ligar("cliplpgplpgcod", EditCliPlPgCod);
    definirGrade(&filhos().DsCliPlPg, {QStringLiteral("cliplpgplpgcod"), QStringLiteral("CliPlPgDes|Descrição"), QStringLiteral("cliplpgacao|Ação"), QStringLiteral("cliplpgcadhorario|Inclusão"), QStringLiteral("cliplpgalthorario|Alteração")});
}

QString TPainelPlanosEspeciaisCli::chaveDaLinha() const { return filhos().QCliPlPg.campo(QStringLiteral("cliplpgplpgcod")).texto(); }

bool TPainelPlanosEspeciaisCli::localizar(const QString &chave)
{
    return filhos().LocalizarPlanoEspecial(chave);
}

void TPainelPlanosEspeciaisCli::gravar()
{
    filhos().GravarPlanoEspecial(EditCliPlPgCod->text());
}
