/*
 * Turns the inherited retail order window into its fiscal-printer variant by setting a policy and
 * by removing, hiding or disabling controls the base constructor made. The customer, stock and
 * printer steps are free functions that touch no widget. Excluir and LeituraFiscal call the stock
 * and printer ones and show the outcome to the user.
 */
#include "sales/counter/ecf/FormECF.h"

#include "framework/devices/ImpressoraFiscal.h"
#include "framework/forms/Mensagem.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ClientePedido.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

TPoliticaVarejo PoliticaECF()
{
    return {.origem = QStringLiteral("balcao_ecf"), .efetivaNoLocal = false, .cupomFiscal = true};
}

void CarregarClienteECF(TPedidoVarejo &p, int cliente)
{
    // The order loses its customer before any check, and the new code is stored only after the
    // last one. An exception in between therefore leaves the order without a customer, and a code
    // of 0 or less simply clears it.
    p.cliente = 0;
    CarregarClienteVarejo(p);
    if (cliente <= 0) return;
    // A missing document counts as length 0 and passes, while a 14-digit CNPJ gives the same "not
    // found" message as an unknown code.
    if (!ExisteRegistro(QStringLiteral("select 1 from par join cli on cliparcod = parcod where parcod = :0 and length(coalesce(parcnpjcpf, '')) <= 11"),
                        cliente))
        throw ErroClientePedido(QStringLiteral("Cliente não encontrado."));
    VerificarClienteBloqueado(cliente);
    const PendenciaCliente pendencia = VerificarPendenciasCliente(cliente, QStringLiteral("AA"), p.empresa);
    if (pendencia.sinalizado) throw ErroClientePedido(pendencia.motivo);
    p.cliente = cliente;
    CarregarClienteVarejo(p);
}

QString TextoRetornoLeituraFiscal(int codigo)
{
    // Here 1 is success and 0 a failure. A code that is not listed, such as -1, gets the default
    // text.
    switch (codigo) {
    case 1: return QStringLiteral("O Retorno foi: OK.");
    case 0: return QStringLiteral("O Retorno foi: Erro de comunicação.");
    case -2: return QStringLiteral("O Retorno foi: Parâmetro inválido na função.");
    case -4:
        return QStringLiteral("O Retorno foi: O arquivo de inicialização BemaFI32.ini não foi encontrado no diretório de sistema do Windows.");
    case -5: return QStringLiteral("O Retorno foi: Erro ao abrir a porta de comunicação.");
    case -27: return QStringLiteral("O Retorno foi: Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).");
    default: return QStringLiteral("Nao foi possivel obter o retorno");
    }
}

void CorrigirEstoqueECF(int empresa)
{
    // The functions are selected for their effect on the server and their results are dropped. If
    // the first throws, the second is not run.
    SelecionarValor(QStringLiteral("select f_corrige_res(:0)"), empresa);
    SelecionarValor(QStringLiteral("select f_corrige_bloq(:0)"), empresa);
}

QString LeituraFiscalECF(IImpressoraFiscal &impressora, const QDate &inicio, const QDate &fim)
{
    return TextoRetornoLeituraFiscal(
        impressora.LeituraMemoriaFiscalData(inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy"))));
}

TFormECF::TFormECF(QWidget *pai) : TFormPVvarejo(pai)
{
    setObjectName(QStringLiteral("FormECF"));
    setWindowTitle(QStringLiteral("ECF - Emissor de Cupom Fiscal"));
    // Assigned once the base constructor is done, so nothing that constructor ran has seen this
    // policy.
    Politica = PoliticaECF();
    // no settlement here: the invoice's titles come out of the invoicing as the company says
    for (int i = PageControl1->count() - 1; i >= 0; --i)
        if (PageControl1->tabText(i).contains(QStringLiteral("Efetiva"))) PageControl1->removeTab(i);
    ToolButton2 = new QPushButton(QStringLiteral("Lei. Fiscal"), this);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2LeiFiscal"));
    // Relies on the toolbar being the first item of the base layout. With another kind of item
    // there the cast gives null and the button is placed in no layout.
    if (auto *barra = qobject_cast<QHBoxLayout *>(layout()->itemAt(0)->layout())) barra->insertWidget(barra->indexOf(tbSair), ToolButton2);
    connect(ToolButton2, &QPushButton::clicked, this, &TFormECF::LeituraFiscal);
    // every order is saved approved, programmed for the day it was typed, without nickname or
    // coupon document, and there is no CAT-52 button here
    for (QWidget *w : std::initializer_list<QWidget *>{rbAprovado, rbOrcamento, EditApelido, EditCPFECF, EditProgramado, tbCat52}) w->setEnabled(false);
    // Hiding the parent removes the whole container from view, with whatever else it holds.
    rbAprovado->parentWidget()->hide();
    tbCat52->hide();
}

bool TFormECF::Excluir()
{
    const bool excluido = TFormPVvarejo::Excluir();
    // whatever the dialog did, the company's reserved and blocked stock are set right again
    try {
        CorrigirEstoqueECF(EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // The answer is that of the base dialog alone: a failed stock correction is shown as a warning
    // but does not turn true into false.
    return excluido;
}

void TFormECF::LeituraFiscal()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("FormPeriodoLeituraFiscal"));
    d.setWindowTitle(QStringLiteral("Leitura da Memória Fiscal"));
    auto *f = new QFormLayout(&d);
    const QDate hoje = DataHoraServidor().date();
    auto *inicio = new QDateEdit(QDate(hoje.year(), hoje.month(), 1), &d);
    // One month on and one day back gives the last day for any month length: 28 or 29 in February,
    // and 31 in December although the step passes through the next year.
    auto *fim = new QDateEdit(QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1), &d);
    f->addRow(QStringLiteral("Início"), inicio);
    f->addRow(QStringLiteral("Fim"), fim);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    f->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted) return;
    MostrarMensagem(LeituraFiscalECF(ImpressoraFiscalAtual(), inicio->date(), fim->date()), tmInformacao);
}
