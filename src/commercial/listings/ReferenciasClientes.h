#pragma once
// The customer references listing, headless: customers chosen by seller, sales area, locality,
// route, first charge type, line of activity, state and municipality (one bound statement,
// every code checked before it runs), each with up to five commercial or personal references
// and up to two bank references; its export to a text file (master and details, written aside)
// and its printed page "RelCliRef".
#include "framework/db/FiltroSQL.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTextDocument;
class TConsulta;
class TFonteExportacao;
class TParametrosRAV;

// The typed filters, as the window's edits hold them (blank: no filter).
struct TEntradaReferenciasClientes {
    QString vendedor, area, localidade, rota, tipoCobranca, ramo, uf, municipio;
    bool municipioEntrega = false;   // "Endereço de Entrega"; otherwise "Endereço de Cadastro"
};

struct TFiltrosReferenciasClientes {
    std::optional<int> vendedor, area, localidade, rota, tipoCobranca, ramo, municipio;
    QString uf;
    bool municipioEntrega = false;
};

// Refuses (Excecao) a code that is not a whole number, or a state that is not two letters,
// naming the filter; nothing reaches the database before.
TFiltrosReferenciasClientes ConferirFiltrosReferenciasClientes(const TEntradaReferenciasClientes &e);

// The customers: cliparcod, pardes, parfan, parfone, cliruaent, cliducomp, clibaient,
// clicepent, mundes, munufsigla, locdes, parcel, clilimdvenc, parcnpjcpf, parierg, clilim,
// cliracod, clibloq, clibloqd, rades, clipz.
TFiltroSQL SQLReferenciasClientes(const TFiltrosReferenciasClientes &f);
std::unique_ptr<TConsulta> AbrirReferenciasClientes(const TFiltrosReferenciasClientes &f);

// A customer's references (":0" its code): at most five commercial or personal ones, at most
// two bank ones with the bank's name.
QString SQLReferenciasComerciais();
QString SQLReferenciasBancarias();

// The customers with, under each one, its references and its bank references; the file is
// written aside and replaces an earlier one only when complete.
void GravarReferenciasClientes(TFonteExportacao &clientes, const QString &arquivo);
// desktop + "/Relacao_de_Referencias_clientes " + server "dd-MM-yyyy hhmmss" + ".txt".
QString NomeArquivoReferenciasClientes();

// "The describe / list" SELECTs of the municipality, narrowed to the state (":1") when given.
QString SQLDescricaoMunicipioReferencias(bool comUF);
QString SQLListaMunicipioReferencias(bool comUF);

// The printed page: the customers the window hands over while it prints (ImprimirRAV draws
// at once), each with its references read as it is drawn.
class TImpressaoReferenciasClientes {
public:
    explicit TImpressaoReferenciasClientes(TConsulta &clientes);
    ~TImpressaoReferenciasClientes();
    TImpressaoReferenciasClientes(const TImpressaoReferenciasClientes &) = delete;
    TImpressaoReferenciasClientes &operator=(const TImpressaoReferenciasClientes &) = delete;
};
std::unique_ptr<QTextDocument> DocumentoReferenciasClientes(const TParametrosRAV &p);
void RegistrarRelatorioReferenciasClientes();
