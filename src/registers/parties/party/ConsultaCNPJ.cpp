#include "registers/parties/party/ConsultaCNPJ.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "framework/core/Excecao.h"
#include "framework/net/RequisicaoHTTP.h"
#include "framework/text/LeituraExterna.h"
#include "framework/text/TratamentoTexto.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

namespace {
const QString SemResposta = QStringLiteral("Não foi possível obter resposta da ReceitaWS. Verifique a conexão.");
const QString ErroGeral = QStringLiteral("Erro ao consultar CNPJ/CPF. Verifique se os dados estão corretos ou tente novamente mais tarde.");
const QString CNPJInvalido = QStringLiteral("CNPJ inválido. Verifique os dados informados.");

// The number as the service writes it, without its punctuation, for comparing.
QString semPontuacao(const QString &cnpj)
{
    QString r;
    for (QChar c : cnpj)
        if (c.isLetterOrNumber() && c.unicode() < 128) r += c.toUpper();
    return r;
}

QString texto(const QJsonObject &o, const char *chave)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    if (v.isString()) return v.toString().trimmed();
    if (v.isDouble()) return QString::number(v.toDouble(), 'f', 0);
    return {};
}
} // namespace

TDadosReceita LerRespostaCNPJ(const QByteArray &json)
{
    if (json.trimmed().isEmpty()) throw Excecao(SemResposta);
    const QString motivo = ConferirJSONExterno(json);
    if (!motivo.isEmpty()) throw Excecao(QStringLiteral("Resposta inválida da ReceitaWS: ") + motivo + u'.');
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) throw Excecao(ErroGeral);
    const QJsonObject o = doc.object();
    if (texto(o, "status").compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0)
        throw Excecao(QStringLiteral("Erro na consulta: ") + texto(o, "message"));
    TDadosReceita d{texto(o, "cnpj"),        texto(o, "situacao"), texto(o, "data_situacao"), texto(o, "abertura"),
                    texto(o, "nome"),        texto(o, "fantasia"), texto(o, "logradouro"),    texto(o, "numero"),
                    texto(o, "complemento"), texto(o, "cep"),      texto(o, "telefone"),      texto(o, "email"),
                    texto(o, "bairro"),      texto(o, "municipio"), texto(o, "uf")};
    if (d.cnpj.isEmpty() && d.nome.isEmpty()) throw Excecao(ErroGeral);
    return d;
}

void ConsultarCNPJ(const QString &cnpj, QObject *contexto, std::function<void(const TResultadoCNPJ &)> aoTerminar)
{
    const QString digitos = ApenasNumeros(cnpj);
    if (digitos.size() != 14) {
        auto avisar = [aoTerminar = std::move(aoTerminar)] {
            TResultadoCNPJ r;
            r.mensagem = CNPJInvalido;
            if (aoTerminar) aoTerminar(r);
        };
        if (contexto) QTimer::singleShot(0, contexto, std::move(avisar));
        else QTimer::singleShot(0, std::move(avisar));
        return;
    }
    QString base = EnderecoServico(ChaveServidorCNPJ, ServidorPadraoCNPJ);
    while (base.endsWith(u'/')) base.chop(1);
    ObterHTTP(QUrl(base + QStringLiteral("/v1/cnpj/") + digitos), {{"Accept", "text/html, */*"}},
              TempoLimiteServico(ChaveTempoLimiteCNPJ, TempoLimitePadraoCNPJ), contexto,
              [aoTerminar = std::move(aoTerminar), digitos](const TRespostaHTTP &resposta) {
                  TResultadoCNPJ r;
                  try {
                      if (resposta.status == 0) throw Excecao(SemResposta + QStringLiteral("\r\n") + resposta.erro);
                      r.dados = LerRespostaCNPJ(resposta.corpo);
                      if (!resposta.ok) throw Excecao(QStringLiteral("Erro na consulta: ") + resposta.erro);
                      // an answer that names no company, or another one, never fills this one
                      if (semPontuacao(r.dados.cnpj).isEmpty())
                          throw Excecao(QStringLiteral("A consulta respondeu sem informar de qual CNPJ são os dados (CNPJ consultado: %1). "
                                                       "Nenhum dado foi importado.")
                                            .arg(digitos));
                      if (semPontuacao(r.dados.cnpj) != semPontuacao(digitos))
                          throw Excecao(QStringLiteral("A consulta respondeu com os dados de outro CNPJ (%1), não do CNPJ consultado (%2). "
                                                       "Nenhum dado foi importado.")
                                            .arg(r.dados.cnpj, digitos));
                      r.ok = true;
                  } catch (const Excecao &e) {
                      r.dados = {};
                      r.mensagem = e.mensagem();
                  }
                  if (aoTerminar) aoTerminar(r);
              });
}
