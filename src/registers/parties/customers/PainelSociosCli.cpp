#include "registers/parties/customers/PainelSociosCli.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "framework/input/CompCtrl.h"
#include "framework/text/DataTexto.h"
#include "framework/core/Excecao.h"
#include "framework/text/TratamentoTexto.h"
#include "registers/parties/customers/DMCli.h"

#include <QFormLayout>
#include <QLineEdit>

TPainelSociosCli::TPainelSociosCli(TDMCli *dm, QWidget *pai) : TGrupoFilhoCliente(QStringLiteral("Sócios"), dm, false, pai)
{
    setObjectName(QStringLiteral("GroupSocios"));
    EditCliSocCPF = criarEdit("EditCliSocCPF", 14);
    EditCliSocDes = criarEdit("EditCliSocDes", 40);
    EditCliSocDNasc = criarEdit("EditCliSocDNasc", 10);
    EditCliSocDNasc->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    m_form->addRow(QStringLiteral("CPF"), EditCliSocCPF);
    m_form->addRow(QStringLiteral("Nome"), EditCliSocDes);
    m_form->addRow(QStringLiteral("Data de Nascimento"), EditCliSocDNasc);
    TCompCtrl::Create(EditCliSocDes)->MaiusculasSemAcento();
    definirChave(EditCliSocCPF);
    definirUltimo(EditCliSocDNasc);
    ligar("clisoccpf", EditCliSocCPF);
    ligar("clisocdes", EditCliSocDes);
    ligar("clisocdnasc", EditCliSocDNasc);
    definirGrade(&filhos().DsCliSoc, {QStringLiteral("clisoccpf"), QStringLiteral("clisocdes"), QStringLiteral("clisocdnasc")});
}

bool TPainelSociosCli::localizar(const QString &)
{
    // only a valid CPF is looked for (an invalid one is refused and emptied)
    if (!ValidarCPFCNPJEdit(EditCliSocCPF, u'F')) return false;
    return filhos().LocalizarSocio(EditCliSocCPF->text());
}

QString TPainelSociosCli::chaveDaLinha() const { return filhos().QueryCliSoc.campo(QStringLiteral("clisoccpf")).texto(); }

void TPainelSociosCli::carregar()
{
    const TDataSet &s = filhos().QueryCliSoc;
    EditCliSocCPF->setText(FormatarCPFCNPJ(s.campo(QStringLiteral("clisoccpf")).texto()));
    EditCliSocDes->setText(s.campo(QStringLiteral("clisocdes")).texto());
    EditCliSocDNasc->setText(s.campo(QStringLiteral("clisocdnasc")).data().toString(QStringLiteral("dd/MM/yyyy")));
}

void TPainelSociosCli::gravar()
{
    // the birth date normalised to dd/mm/yyyy; an invalid one keeps the focus there
    if (!ApenasNumeros(EditCliSocDNasc->text()).isEmpty()) {
        EditCliSocDNasc->setText(NormalizarDataTexto(EditCliSocDNasc->text().trimmed()));
        if (!ValidarDataTexto(EditCliSocDNasc->text())) {
            EditCliSocDNasc->setFocus();
            throw Abortar();
        }
    }
    const QVariant nascimento = lerData(EditCliSocDNasc, filhos().QueryCliSoc.campo(QStringLiteral("clisocdnasc")));
    filhos().GravarSocio(EditCliSocCPF->text(), EditCliSocDes->text(), nascimento.toDate());
}
