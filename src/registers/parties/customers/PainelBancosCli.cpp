/*
 * Supplies the bank-account fields, grid and storage calls that TGrupoFilhoCliente needs to edit a
 * customer's banks. The constructor lays out the edits and registers the bank code as key; the
 * overrides then read rows from QueryCliBan and pass saving and searching on to the object
 * returned by filhos().
 */
#include "registers/parties/customers/PainelBancosCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "registers/parties/customers/DMCli.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

TPainelBancosCli::TPainelBancosCli(TDMCli *dm, QWidget *pai) : TGrupoFilhoCliente(QStringLiteral("Bancárias"), dm, false, pai)
{
    setObjectName(QStringLiteral("GroupBancos"));
    // Also fills bbBan and EditBanDes through the two pointers, so it must run before the row that
    // lays them out.
    EditCliBanBanCod = criarCodigo("EditCliBanBanCod", "bbBan", "EditBanDes", QStringLiteral("select bandes from ban where bancod =:0;"),
                                   QStringLiteral("select bancod,bandes from ban where bandes like :0 order by bandes"), &bbBan, &EditBanDes);
    EditCliBanAg = criarEdit("EditCliBanAg", 10);
    EditCliBanCC = criarEdit("EditCliBanCC", 10);
    EditCliBanFone = criarEdit("EditCliBanFone", 15);
    EditCliBanContato = criarEdit("EditCliBanContato", 40);
    EditCliBanObs = criarEdit("EditCliBanObs");
    m_form->addRow(QStringLiteral("Banco"), linha({EditCliBanBanCod, bbBan, EditBanDes}));
    m_form->addRow(QStringLiteral("Agência / Conta Corrente"), linha({EditCliBanAg, EditCliBanCC}));
    m_form->addRow(QStringLiteral("Fone / Contato"), linha({EditCliBanFone, EditCliBanContato}));
    m_form->addRow(QStringLiteral("Observação"), EditCliBanObs);
    for (QLineEdit *e : {EditCliBanAg, EditCliBanCC, EditCliBanFone, EditCliBanObs}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    definirChave(EditCliBanBanCod);
    definirUltimo(EditCliBanObs);
    ligar("clibanbancod", EditCliBanBanCod);
    ligar("clibanag", EditCliBanAg);
    ligar("clibancc", EditCliBanCC);
    // Entries have the form "field" or "field|title"; "clibanfone|Telefone" names its own title,
    // "clibanag" does not.
    definirGrade(&filhos().DsCliBan, {QStringLiteral("clibanbancod"), QStringLiteral("CliBanDes|Descrição"), QStringLiteral("clibanag"), QStringLiteral("clibancc"), QStringLiteral("clibanfone|Telefone"), QStringLiteral("clibancontato|Contato"), QStringLiteral("clibanobs|Observação")});
}

// The bank code of the query's current row, the same value that definirChave ties to
// EditCliBanBanCod.
QString TPainelBancosCli::chaveDaLinha() const { return filhos().QueryCliBan.campo(QStringLiteral("clibanbancod")).texto(); }

// Fills the five detail edits from the current row. The bank code and its description are not
// touched here.
void TPainelBancosCli::carregar()
{
    const TDataSet &b = filhos().QueryCliBan;
    auto texto = [&b](const char *c) { return b.campo(QString::fromLatin1(c)).texto(); };
    EditCliBanAg->setText(texto("clibanag"));
    EditCliBanCC->setText(texto("clibancc"));
    EditCliBanFone->setText(texto("clibanfone"));
    EditCliBanContato->setText(texto("clibancontato"));
    EditCliBanObs->setText(texto("clibanobs"));
}

// All six arguments are texts passed by position, so the compiler would not notice two of them
// swapped.
void TPainelBancosCli::gravar()
{
    filhos().GravarBanco(EditCliBanBanCod->text(), EditCliBanAg->text(), EditCliBanCC->text(), EditCliBanFone->text(), EditCliBanContato->text(),
                         EditCliBanObs->text());
}

// Takes a bank code, as chaveDaLinha returns it, and hands back the result of LocalizarBanco
// unchanged.
bool TPainelBancosCli::localizar(const QString &chave)
{
    return filhos().LocalizarBanco(chave);
}
