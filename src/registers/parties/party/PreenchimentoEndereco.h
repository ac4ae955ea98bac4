#pragma once
// What the party windows do with the answers of the postal-code and company-registry
// lookups, on plain structs of the typed values: a failed lookup changes nothing, and a
// late answer never overwrites a street the user has typed meanwhile.
#include "registers/parties/party/BuscadorEndereco.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/party/ConsultaCNPJ.h"

#include <QDate>
#include <QString>

// One address of the window as typed.
struct TEnderecoDigitado {
    QString rua;
    QString bairro;
    int muncod = 0;
    QString municipio;   // name shown beside the code
    QString uf;
};

// CEP fields of the customer window: with a found address and the street still empty,
// the street and district take the service's (upper-cased for the commercial address),
// the municipality code the IBGE code (0 when not a number) and the name and state those
// of that code in mun (the service's when mun does not have it). True when applied.
bool AplicarConsultaCEP(const TResultadoCEP &resultado, TEnderecoDigitado &endereco, bool maiusculas);

// Other-addresses panel: with a found address and the street still empty, the street,
// the district and, when known, the municipality with its name and state. True when applied.
bool AplicarBuscadorEndereco(const TBuscadorEndereco &buscador, TEnderecoDigitado &endereco);

// The party fields that the company-registry import fills.
struct TDadosParceiroReceita {
    QString parcnpjcpf;
    QString pardes;
    QString parfan;
    QString parrua;
    QString pardddfone;
    QString parfone;
    QString paremail;
    QString parcep;
    QString parbai;
    QString municipio;
    QString uf;
    int parmuncod = 0;
    int parpaiscod = 0;
    QDate par_dt_abertura_sefaz;
};

// Imports the registry's data: the CPF/CNPJ only while inserting (a changed customer
// keeps its document), the rest always; the municipality code from mun (0 when none).
void AplicarDadosReceita(const TDadosReceita &dados, TDadosParceiroReceita &parceiro, bool inserindo);
