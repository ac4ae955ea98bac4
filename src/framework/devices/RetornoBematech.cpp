/*
 * Translates the printer library's numbers into what the operator sees. Return codes are looked up
 * in a table and shown in a modal box, while the status bytes become text lines, one for each set
 * bit. The drawer and status functions come in pairs: one takes the printer to ask, the other
 * passes ImpressoraFiscalAtual() to it.
 */
#include "framework/devices/RetornoBematech.h"

#include "framework/devices/ImpressoraFiscal.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <array>

namespace {

// One row of the table; texto is UTF-8 and has to be read with fromUtf8, or the accents are lost.
struct CodigoRetornoECF {
    int codigo;
    const char *texto;
    bool erro;
};

// the library's known failures; "Erro" boxes carry the error icon, the others "Atenção"
const std::array<CodigoRetornoECF, 20> kCodigosRetornoECF{{
    {0, "Erro de Comunicação !", true},
    {-1, "Erro de Execução na Função. Verifique!", true},
    {-2, "Parâmetro Inválido !", true},
    {-3, "Alíquota não programada !", false},
    {-4, "Arquivo BemaFI32.INI não encontrado. Verifique!", false},
    {-5, "Erro ao Abrir a Porta de Comunicação", true},
    {-6, "Impressora Desligada ou Desconectada", false},
    {-7, "Banco Não Cadastrado no Arquivo BemaFI32.ini", false},
    {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt", true},
    {-18, "Não foi possível abrir arquivo INTPOS.001 !", false},
    {-19, "Parâmetro diferentes !", false},
    {-20, "Transação cancelada pelo Operador !", false},
    {-21, "A Transação não foi aprovada !", false},
    {-22, "Não foi possível terminal a Impressão !", false},
    {-23, "Não foi possível terminal a Operação !", false},
    {-24, "Forma de pagamento não programada.", false},
    {-25, "Totalizador não fiscal não programado.", false},
    {-26, "Transação já Efetuada !", false},
    {-27, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).", false},
    {-28, "Não há Informações para serem Impressas !", false},
}};

// bit 7 first
const std::array<const char *, 8> kBitsST1{{"BIT 7 - Fim de Papel", "BIT 6 - Pouco Papel", "BIT 5 - Erro no Relógio", "BIT 4 - Impressora em ERRO",
                                            "BIT 3 - CMD não iniciado com ESC", "BIT 2 - Comando Inexistente", "BIT 1 - Cupom Aberto",
                                            "BIT 0 - Nº de Parâmetros Inválidos"}};
// Ordered like kBitsST1: entry 0 is bit 7, which is why LinhasStatusMFD reads entry 7 - bit.
const std::array<const char *, 8> kBitsST2{{"BIT 7 - Tipo de Parâmetro Inválido", "BIT 6 - Memória Fiscal Lotada", "BIT 5 - CMOS não Volátil",
                                            "BIT 4 - Alíquota Não Programada", "BIT 3 - Alíquotas lotadas", "BIT 2 - Cancelamento ñ Permitido",
                                            "BIT 1 - CGC/IE não Programados", "BIT 0 - Comando não Executado"}};

// The ASCII control codes ACK and NAK, the first byte of the printer's answer.
constexpr int kAckECF = 6;
constexpr int kNakECF = 21;

// exec() returns only once the operator closes the box, so the caller waits; like any widget it
// belongs to the GUI thread.
void CaixaMensagemECF(const QString &texto, const QString &titulo, bool erro)
{
    QMessageBox caixa(erro ? QMessageBox::Critical : QMessageBox::Information, titulo, texto, QMessageBox::Ok);
    caixa.exec();
}

} // namespace

// The erro flag alone decides the title: 0 gives "Erro", -6 gives "Atenção". The success code 1
// has no row and gives nullopt.
std::optional<TMensagemRetornoECF> MensagemRetornoBematech(int codigo)
{
    for (const CodigoRetornoECF &c : kCodigosRetornoECF)
        if (c.codigo == codigo)
            return TMensagemRetornoECF{c.codigo, QString::fromUtf8(c.texto), c.erro ? QStringLiteral("Erro") : QStringLiteral("Atenção"), c.erro};
    return std::nullopt;
}

bool VerificarRetornoBematech(int codigo)
{
    const auto m = MensagemRetornoBematech(codigo);
    // The test is for a row in the table, not for the code 1: -9 has no row and gives true as
    // well.
    if (!m) return true;
    CaixaMensagemECF(m->texto, m->titulo, m->erro);
    return false;
}

QStringList LinhasStatusMFD(int ack, int st1, int st2)
{
    QStringList linhas;
    if (ack != kAckECF) return linhas;
    // With ack 6, st1 66 (64 + 2) and st2 0 the lines are "BIT 6 - Pouco Papel" and "BIT 1 - Cupom
    // Aberto".
    for (int bit = 7; bit >= 0; --bit)
        if (st1 & (1 << bit)) linhas << QString::fromUtf8(kBitsST1[std::size_t(7 - bit)]);
    for (int bit = 7; bit >= 0; --bit)
        if (st2 & (1 << bit)) linhas << QString::fromUtf8(kBitsST2[std::size_t(7 - bit)]);
    return linhas;
}

QStringList StatusImpressoraMFD(IImpressoraFiscal &impressora, QPlainTextEdit *memo)
{
    // If the printer fills in nothing, ack stays 0, which is neither ACK nor NAK: no box is shown
    // and the list is empty.
    int ack = 0, st1 = 0, st2 = 0, st3 = 0;
    impressora.RetornoImpressoraMFD(ack, st1, st2, st3);
    if (ack == kNakECF) {
        // the printer refused the command: the operator is told, the program goes on
        CaixaMensagemECF(QStringLiteral("A Impressora retornou NAK."), QStringLiteral("Erro"), true);
        return {};
    }
    const QStringList linhas = LinhasStatusMFD(ack, st1, st2);
    // Lines are added below what the memo already shows; it is not cleared first.
    if (memo)
        for (const QString &l : linhas) memo->appendPlainText(l);
    return linhas;
}

QStringList StatusImpressoraMFD(QPlainTextEdit *memo) { return StatusImpressoraMFD(ImpressoraFiscalAtual(), memo); }

bool GavetaAberta(IImpressoraFiscal &impressora)
{
    int estado = 1;   // no answer: closed
    impressora.VerificaEstadoGaveta(estado);
    // Any state other than 0 counts as closed.
    return estado == 0;
}

bool GavetaAberta() { return GavetaAberta(ImpressoraFiscalAtual()); }

// Shows no box; a caller that wants one passes the code to VerificarRetornoBematech.
int AcionarGaveta(IImpressoraFiscal &impressora) { return impressora.AcionaGaveta(); }

int AcionarGaveta() { return AcionarGaveta(ImpressoraFiscalAtual()); }
