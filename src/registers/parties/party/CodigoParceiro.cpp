#include "registers/parties/party/CodigoParceiro.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/documents/DigitosVerificadores.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"

bool UsaDigitosParceiro()
{
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_dv_qim_par from conf where confempparcod =:0"), EmpresaAtual)) ==
           QLatin1String("S");
}

int NovoCodigoParceiro()
{
    const bool digitos = UsaDigitosParceiro();
    for (int tentativa = 0; tentativa < 1000; ++tentativa) {
        const qlonglong base = SelecionarValor(QStringLiteral("select nextval('seq_par')")).toLongLong();
        const int codigo = digitos ? AcrescentarDigitosVerificadores(base) : int(base);
        if (!ExisteRegistro(QStringLiteral("select parcod from par where parcod = :0"), codigo)) return codigo;
    }
    throw Excecao(QStringLiteral("Não foi possível gerar o código do parceiro: a sequência seq_par está atrás dos códigos cadastrados."));
}
