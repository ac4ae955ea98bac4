/*
 * Tells a six-digit cheque number from a line read by the cheque reader and applies the result to
 * the grid's fields. The field check depends on the shared NumeroChequeDigitado being set before
 * it runs, and classifies the text through the two functions before it, which change no field.
 */
#include "finance/titles/model/NumeroCheque.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/TextoDocumento.h"
#include "framework/forms/Mensagem.h"

bool FormatoLinhaCMC7(const QString &texto)
{
    if (texto.size() != 34) return false;
    auto em = [](QChar c, QLatin1String permitidos) { return permitidos.contains(c); };
    return em(texto[0], QLatin1String(".<")) && em(texto[9], QLatin1String(".<")) && em(texto[20], QLatin1String(".>")) &&
           em(texto[33], QLatin1String(".:<?C"));
}

TAnaliseNumeroCheque AnalisarNumeroCheque(const QString &texto)
{
    TAnaliseNumeroCheque r;
    // The shape is tested first, so a 34-character line that cannot be read is told apart from a
    // bad six-digit number.
    if (FormatoLinhaCMC7(texto)) {
        r.linha = LerLinhaCMC7(texto);
        r.tipo = r.linha ? TAnaliseNumeroCheque::LinhaCMC7 : TAnaliseNumeroCheque::LinhaCMC7Invalida;
        return r;
    }
    const bool seisDigitos = texto.size() == 6 && TextoDocumento::TodosDigitos(texto);
    // "000123" is valid, "000000" is not, and "123" fails on its length.
    r.tipo = seisDigitos && texto.toInt() != 0 ? TAnaliseNumeroCheque::Valido : TAnaliseNumeroCheque::Invalido;
    return r;
}

void ValidarNumeroCheque(TCampo &campo, int tipoCobranca, TCampo &banco, TCampo &agencia, TCampo &conta)
{
    if (NumeroChequeDigitado.isEmpty()) return;
    if (ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod=:0"), tipoCobranca)).trimmed() != QLatin1String("CH"))
        return;
    // The typed entry is used only when it has the line's shape; otherwise the field's own text is
    // judged.
    const TAnaliseNumeroCheque a =
        AnalisarNumeroCheque(FormatoLinhaCMC7(NumeroChequeDigitado) ? NumeroChequeDigitado : campo.texto());
    switch (a.tipo) {
    case TAnaliseNumeroCheque::Valido:
        return;
    case TAnaliseNumeroCheque::LinhaCMC7:
        banco.definirTexto(a.linha->banco);
        agencia.definirTexto(a.linha->agencia);
        conta.definirTexto(a.linha->conta);
        campo.definirTexto(a.linha->numeroCheque);
        return;
    // An unreadable line shows no message here, but clears the field and aborts as a refused
    // number does.
    case TAnaliseNumeroCheque::LinhaCMC7Invalida:
        break;
    case TAnaliseNumeroCheque::Invalido:
        MostrarMensagem(MensagemNumeroChequeInvalido, tmInformacao);
        break;
    }
    campo.limpar();
    throw Abortar();
}
