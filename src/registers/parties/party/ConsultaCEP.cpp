#include "registers/parties/party/ConsultaCEP.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "framework/core/Excecao.h"
#include "framework/net/RequisicaoHTTP.h"
#include "framework/text/LeituraExterna.h"
#include "framework/text/TratamentoTexto.h"

#include <QHash>
#include <QXmlStreamReader>

QString ValidarCEP(const QString &cep)
{
    const QString digitos = ApenasNumeros(cep);
    if (digitos.isEmpty()) throw Excecao(QStringLiteral("Informe o número do cep."));
    if (digitos.size() != 8)
        throw Excecao(QStringLiteral("O número do CEP deve ser composto por 8 bytes."));
    return digitos;
}

TConsultaCEP LerRespostaCEP(const QByteArray &xml)
{
    QXmlStreamReader leitor(xml);
    TGuardaXML guarda;
    QHash<QString, QString> valores;
    QString primeiro, nome, texto;
    bool temPrimeiro = false;
    QString motivo;
    // each child of the root with the text of all its descendants, read token by token
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!guarda.aceitar(leitor, &motivo)) throw Excecao(QStringLiteral("Resposta inválida do serviço de CEP: ") + motivo + u'.');
        if (leitor.isStartElement()) {
            if (guarda.profundidade() == 2) {
                nome = leitor.name().toString();
                texto.clear();
            }
        } else if (leitor.isCharacters()) {
            if (guarda.profundidade() >= 2) texto += leitor.text();
        } else if (leitor.isEndElement() && guarda.profundidade() == 1) {
            if (nome.isEmpty()) continue;
            const QString valor = texto.trimmed();
            if (!temPrimeiro) {
                primeiro = valor;
                temPrimeiro = true;
            }
            valores.insert(nome, valor);
            nome.clear();
        }
    }
    if (leitor.hasError() || !temPrimeiro)
        throw Excecao(QStringLiteral("Resposta inválida do serviço de CEP."));
    if (primeiro.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) throw Excecao(QStringLiteral("Cep não encontrado."));
    TConsultaCEP r;
    r.Cep = valores.value(QStringLiteral("cep"));
    r.Logradouro = valores.value(QStringLiteral("logradouro"));
    r.Bairro = valores.value(QStringLiteral("bairro"));
    r.Localidade = valores.value(QStringLiteral("localidade"));
    r.UF = valores.value(QStringLiteral("uf"));
    r.IBGE = valores.value(QStringLiteral("ibge"));
    return r;
}

void ConsultarCEP(const QString &cep, QObject *contexto, std::function<void(const TResultadoCEP &)> aoTerminar)
{
    const QString digitos = ValidarCEP(cep);
    QString base = EnderecoServico(ChaveServidorCEP, ServidorPadraoCEP);
    while (base.endsWith(u'/')) base.chop(1);
    const QUrl url(base + QStringLiteral("/ws/") + digitos + QStringLiteral("/xml/"));
    ObterHTTP(url, {}, TempoLimiteServico(ChaveTempoLimiteCEP, TempoLimitePadraoCEP), contexto,
              [digitos, aoTerminar = std::move(aoTerminar)](const TRespostaHTTP &resposta) {
                  TResultadoCEP r;
                  r.endereco.Cep = digitos;
                  if (!resposta.ok) {
                      r.mensagem = QStringLiteral("Não foi possível consultar o CEP.\r\n") + resposta.erro;
                  } else {
                      try {
                          r.endereco = LerRespostaCEP(resposta.corpo);
                          r.ok = true;
                      } catch (const Excecao &e) {
                          r.mensagem = e.mensagem();
                      }
                  }
                  if (aoTerminar) aoTerminar(r);
              });
}
