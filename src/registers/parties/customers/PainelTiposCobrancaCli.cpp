/*
 * Builds the charge-type panel and joins it to its cached rows. The constructor creates the edits,
 * marks the key edit and the last one, ties both to dataset fields and sets up the grid. The
 * overrides pass typed text on to filhos(), where the checks and the renumbering are done, so no
 * rule about the values is kept here.
 */
#include "registers/parties/customers/PainelTiposCobrancaCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "registers/parties/customers/DMCli.h"
#include "registers/parties/customers/LookupsCliente.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

TPainelTiposCobrancaCli::TPainelTiposCobrancaCli(TDMCli *dm, QWidget *pai) : TGrupoFilhoCliente(QStringLiteral("Tipos de Cobrança"), dm, true, pai)
{
    setObjectName(QStringLiteral("GroupTiposCobranca"));
    EditCliTCCod = criarCodigo("EditCliTCCod", "bbTC", "EditTCDes", LookupsCliente::TipoCobranca().descricao,
                               LookupsCliente::TipoCobranca().lista, &bbTC, &EditTCDes);
    bbNovoTC = criarBotaoCadastro("bbNovoTC", QStringLiteral("formtc"));
    EditCliTCSeq = criarEdit("EditCliTCSeq", 4);
    m_form->addRow(QStringLiteral("Código"), linha({EditCliTCCod, bbTC, bbNovoTC, EditTCDes}));
    m_form->addRow(QStringLiteral("Sequência"), EditCliTCSeq);
    TCompCtrl::Create(EditCliTCSeq)->SomenteNumeros();
    definirChave(EditCliTCCod);
    definirUltimo(EditCliTCSeq);
    ligar("clitctccod", EditCliTCCod);
    ligar("clitcseq", EditCliTCSeq);
    definirGrade(&filhos().DsCliTC, {QStringLiteral("clitcseq"), QStringLiteral("clitctccod"), QStringLiteral("CliTCTCDes|Descrição")});
}

QString TPainelTiposCobrancaCli::chaveDaLinha() const { return filhos().QueryCliTC.campo(QStringLiteral("clitctccod")).texto(); }

// Loads the sequence alone: the code is the panel's key, set with definirChave, and is not
// reloaded here.
void TPainelTiposCobrancaCli::carregar() { EditCliTCSeq->setText(filhos().QueryCliTC.campo(QStringLiteral("clitcseq")).texto()); }

bool TPainelTiposCobrancaCli::localizar(const QString &chave)
{
    return filhos().LocalizarTipoCobranca(chave);
}

void TPainelTiposCobrancaCli::excluir()
{
    filhos().ExcluirTipoCobranca();
}

void TPainelTiposCobrancaCli::gravar()
{
    // Both values go as typed text; GravarTipoCobranca turns them into numbers and throws when
    // either gives none above 0.
    filhos().GravarTipoCobranca(EditCliTCCod->text(), EditCliTCSeq->text());
}
