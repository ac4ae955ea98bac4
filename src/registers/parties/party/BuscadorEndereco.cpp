#include "registers/parties/party/BuscadorEndereco.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "framework/net/RequisicaoHTTP.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/geography/Municipios.h"

#include <QHash>
#include <QStringDecoder>
#include <QUrl>

namespace {
QString decodificar(QByteArray bruto)
{
    bruto.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(bruto);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}
} // namespace

bool LerRespostaBuscador(const QByteArray &corpo, TBuscadorEndereco &b)
{
    QHash<QString, QString> valores;   // names in any case
    for (const QByteArray &par : corpo.trimmed().split('&')) {
        const qsizetype igual = par.indexOf('=');
        if (igual <= 0) continue;
        valores.insert(decodificar(par.left(igual)).trimmed().toLower(), decodificar(par.mid(igual + 1)).trimmed());
    }
    if (!valores.contains(QStringLiteral("resultado"))) {
        b.Encontrado = false;
        b.MensagemErro = QStringLiteral("Resposta inválida do serviço de CEP.");
        return false;
    }
    b.Encontrado = valores.value(QStringLiteral("resultado")) == QLatin1String("1");
    b.Logradouro = (valores.value(QStringLiteral("tipo_logradouro")) + u' ' + valores.value(QStringLiteral("logradouro"))).trimmed();
    b.Bairro = valores.value(QStringLiteral("bairro"));
    b.Cidade = valores.value(QStringLiteral("cidade"));
    b.UF = valores.value(QStringLiteral("uf"));
    if (!b.Encontrado) b.MensagemErro = QStringLiteral("Cep não encontrado.");
    return b.Encontrado;
}

void BuscarEndereco(int cep, QObject *contexto, std::function<void(const TBuscadorEndereco &)> aoTerminar)
{
    QString base = EnderecoServico(ChaveServidorBuscadorEndereco, ServidorPadraoBuscadorEndereco);
    while (base.endsWith(u'/')) base.chop(1);
    const QUrl url(base + QStringLiteral("/web_cep.php?cep=") + QString::number(cep) + QStringLiteral("&formato=query_string"));
    ObterHTTP(url, {}, TempoLimiteServico(ChaveTempoLimiteCEP, TempoLimitePadraoCEP), contexto,
              [cep, aoTerminar = std::move(aoTerminar)](const TRespostaHTTP &resposta) {
                  TBuscadorEndereco b;
                  b.Cep = cep;
                  try {
                      if (!resposta.ok) {
                          b.MensagemErro = QStringLiteral("Não foi possível consultar o CEP.\r\n") + resposta.erro;
                      } else if (LerRespostaBuscador(resposta.corpo, b)) {
                          b.CodigoMunicipio = CodigoMunicipio(b.Cidade, b.UF);
                      }
                  } catch (const std::exception &e) {
                      b.Encontrado = false;
                      b.MensagemErro = QString::fromUtf8(e.what());
                  }
                  if (aoTerminar) aoTerminar(b);
              });
}
